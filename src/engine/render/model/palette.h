#pragma once

#include "engine/resources/json.h"

#include <string>
#include <string_view>
#include <vector>

/// The colour of a surface: "#RRGGBB", "#RRGGBBAA", or "glow #RRGGBB" for one that needs no light.
struct Paint {
  Color color;
  bool glows = false;

  friend bool operator==(Paint, Paint) = default;
};

/// Paints by name.
struct Palette {
  struct Entry {
    std::string name;
    Paint paint;
  };
  std::vector<Entry> entries;

  const Paint* Find(std::string_view name) const;
};

/// The paint that `text` spells. A mistake is reported at `where`.
Paint ParsePaint(std::string_view text, const JsonValue& where);

/// Adds the members of a JSON object, in place of entries of the same names.
void ReadValue(const JsonValue& json, Palette& palette);
