#pragma once

#include "support/engine_test.h"
#include "foundation/scheduling/coroutine_manager.h"
#include "foundation/scheduling/tick.h"

#include <string>
#include <vector>

/// The engine with the scheduler and the routine host running, and nothing else of the game.
class FoundationTest : public EngineTest {
 protected:
  FoundationTest() {
    const Ref<SceneObject> host = Scene::Create("Host");
    host->Add<Ticker>();
    CoroutineManager::Init(host);
  }

  /// An action that adds `word` to the trace.
  Action Note(std::string word) {
    return [this, word] { trace += word; };
  }
  std::string TakeTrace() { return std::exchange(trace, {}); }

  std::string trace;

 private:
  struct Ticker : Component {
    void OnUpdate() override { Tick::Update(); }
  };
};
