#pragma once

#include "playtest/arguments.h"
#include "engine/engine.h"

/// The running engine of one command, with an empty scene.
class Stage {
 public:
  /// Takes the options that all commands share. The command has taken its own options before, and
  /// takes its other words afterwards.
  explicit Stage(Arguments& arguments);
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  ~Stage() { Engine::Stop(); }

  uint64_t Seed() const { return settings_.seed; }

 private:
  Engine::Settings settings_;
};
