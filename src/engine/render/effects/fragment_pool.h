#pragma once

#include "engine/render/model/model.h"
#include "engine/scene/component.h"

/// Throws debris each time it is enabled. The pieces bounce on the level of its object, lie there
/// for a while and outlast it.
class FragmentBurst : public Component {
 public:
  COMPONENT_FIELDS(Component, model, count, size, speed, colors)

  Ref<Model> model;
  int count = 10;
  Vec2 size{0.1f, 0.3f};              ///< A range, in metres.
  Vec2 speed{4, 9};                   ///< A range, in metres a second.
  std::vector<Color> colors{kWhite};  ///< Each piece takes one.

  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  bool due_ = false;  ///< An effect is placed after it is shown, so the throw waits for that.
};

/// The debris in the world. When it is full, new pieces take the place of the oldest.
namespace FragmentPool {

void HideAll();

/// A fragment to draw.
struct Piece {
  Ref<Model> model;
  Mat4 matrix;
  Color tint;
};
/// The pieces as they are now.
std::vector<Piece> Showing();

}  // namespace FragmentPool
