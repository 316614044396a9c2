#pragma once

#include "engine/resources/json.h"

#include <string>
#include <string_view>
#include <vector>

/// The colour of a surface: "#RRGGBB", "#RRGGBBAA", or "glow #RRGGBB" for one that needs no light.
struct Pigment {
  Color color;
  bool glows = false;

  friend bool operator==(Pigment, Pigment) = default;
};

/// Paints by name.
struct Palette {
  /// A named paint.
  struct Entry {
    std::string name;
    Pigment paint;

    friend bool operator==(const Entry&, const Entry&) = default;
  };
  std::vector<Entry> entries;

  const Pigment* Find(std::string_view name) const;
};

/// The paint that `text` spells. A mistake is reported at `where`.
Pigment ParsePigment(std::string_view text, const JsonValue& where);

/// Adds the members of a JSON object, in place of entries of the same names.
void ReadValue(const JsonValue& json, Palette& palette);
