#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"
#include "engine/ui/opacity.h"

#include <vector>

struct MainUiGameInfo;

/// Lets the HUD's furniture (bars, buttons, radar, counters, banners) fade while a hostile stands
/// behind it on the screen, so that nothing that fights the player is hidden by the HUD, nor the
/// last kill that the kill camera films.
class HudYield : public Component {
 public:
  static constexpr float kYielded = 0.3f;        ///< The alpha of a widget over a hostile.
  static constexpr float kFadeSeconds = 0.1f;    // of real time, from one end to the other
  static constexpr double kLookInterval = 0.05;  // real seconds between looks for hostiles

  /// Takes the widgets that yield from the HUD.
  void Init(const MainUiGameInfo& hud);
  void OnLateUpdate() override;

 private:
  struct Piece {
    Ref<Opacity> opacity;
    bool yields = false;  ///< At the last look.
  };

  /// Finds which pieces stand over a hostile.
  void Look();
  /// Around the parts of the hostiles in play on the screen, and of the body that the kill camera
  /// films, in pixels from the bottom left: at least all of those that meet one of `widgets`.
  static std::vector<Box> HostilesOnScreen(const std::vector<Box>& widgets);

  std::vector<Piece> furniture_;
  double nextLook_ = 0;  // real time
};
