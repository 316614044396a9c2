#pragma once

#include "foundation/helpers/singleton.h"

namespace Morvik::Engine::Layer {

/// Holds the mask of the sprites' layer.
class GameLayer : public Singleton<GameLayer> {
 public:
  ::LayerMask LayerMask() const { return MaskOf(kSpriteLayer); }

 private:
  static constexpr int kSpriteLayer = 7;
};

}  // namespace Morvik::Engine::Layer
