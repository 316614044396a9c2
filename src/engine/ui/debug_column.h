#pragma once

#include "engine/ui/box.h"

#include <optional>
#include <string>
#include <vector>

/// A column of plain buttons at the left edge, over every canvas. It holds the buttons that were
/// asked for in this frame:
///
///     void OnUpdate() override { if (DebugColumn::Button("Win")) Win(); }
namespace DebugColumn {

/// Shows a button for this frame. Returns whether it has just been clicked.
bool Button(std::string label);

// For the rest of the UI.

/// A button shown this frame, and where.
struct Row {
  std::string label;
  Box box;  ///< Pixels.

  /// The label without its trailing spaces.
  std::string Name() const { return label.substr(0, label.find_last_not_of(' ') + 1); }
};
std::vector<Row> Rows();
std::optional<int> RowAt(Vec2 pixel);

/// Empties the column for a new frame, in which this row counts as clicked.
void BeginFrame(std::optional<int> clickedRow);

}  // namespace DebugColumn
