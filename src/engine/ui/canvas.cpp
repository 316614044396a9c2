/*
 * Keeps the list of running canvases in the order they were enabled, and measures all of them by
 * the screen's width.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"

#include <algorithm>

namespace {

std::vector<Ref<Canvas>> running;

}  // namespace

Vec2 Canvas::Size() { return {kWidth, Screen::Size().y / PixelsPerUnit()}; }

float Canvas::PixelsPerUnit() { return Screen::Size().x / kWidth; }

std::vector<Ref<Canvas>> Canvas::Stack() {
  std::vector<Ref<Canvas>> stack = running;
  // Stable, so among equal orders the one enabled last lies on top.
  std::ranges::stable_sort(stack, {}, [](Ref<Canvas> canvas) { return canvas->sortingOrder; });
  return stack;
}

void Canvas::OnEnable() { running.push_back(this); }

void Canvas::OnDisable() { std::erase(running, Ref{this}); }
