/*
 * Collects the labels asked for in a frame and lays them out as rows from the top down. BeginFrame
 * has to run before the frame's first Button, since a click is matched by row number alone.
 */
#include "engine/ui/debug_column.h"

#include "engine/ui/canvas.h"

namespace DebugColumn {
namespace {

// In canvas units. The column starts below whatever a screen has at its top.
constexpr Vec2 kRowSize{150, 56};
constexpr float kGap = 6;
constexpr float kTop = 260;

std::vector<std::string> labels;
std::optional<int> clicked;

Box BoxOf(int row) {
  // Heights count up from the bottom. On a canvas 1334 high, row 0 spans 1012 to 1068.
  const Vec2 min{kGap, Canvas::Size().y - kTop - (row + 1) * (kRowSize.y + kGap)};
  return {min * Canvas::PixelsPerUnit(), (min + kRowSize) * Canvas::PixelsPerUnit()};
}

}  // namespace

bool Button(std::string label) {
  labels.push_back(std::move(label));
  // With no click, the empty optional equals no row.
  return clicked == std::ssize(labels) - 1;
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int row = 0; row < std::ssize(labels); ++row) rows.push_back({labels[row], BoxOf(row)});
  return rows;
}

std::optional<int> RowAt(Vec2 pixel) {
  for (int row = 0; row < std::ssize(labels); ++row) {
    if (BoxOf(row).Contains(pixel)) return row;
  }
  return {};
}

void BeginFrame(std::optional<int> clickedRow) {
  labels.clear();
  clicked = clickedRow;
}

}  // namespace DebugColumn
