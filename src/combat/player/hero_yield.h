#pragma once

#include "engine/physics/collider.h"
#include "engine/render/fade_group.h"

#include <vector>

class playerData;

/// Thins out the player's character, and all that it holds, while it stands in front of a hostile
/// as the camera sees it, so that what comes at the cover is never hidden behind its back. Nor is
/// it seen through its own scope.
class HeroYield : public Component {
 public:
  static constexpr float kThinned = 0.25f;       ///< Of its pixels, while it hides a hostile.
  static constexpr float kFadeSeconds = 0.1f;    // of real time, from one end to the other
  static constexpr double kLookInterval = 0.05;  // real seconds between looks for hostiles

  void Init(Ref<playerData> player);
  void OnLateUpdate() override;

  /// Whether it stands between the camera and a hostile in play.
  bool HidesAHostile() const;

 private:
  Ref<playerData> player_;
  Ref<FadeGroup> group_;
  std::vector<Ref<Collider>> parts_;  ///< Of its ragdoll.
  bool hiding_ = false;               ///< At the last look.
  float yielded_ = 1;                 ///< The share of it drawn for the hostiles' sake.
  double nextLook_ = 0;               // real time
};
