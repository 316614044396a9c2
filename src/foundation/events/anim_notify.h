#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <string>

struct ClipEvent;

namespace Orvane {

/// Passes the events of the clips that play on its object on to callbacks. Each callback names the
/// events that reach it; "OnHurtDelay", "OnKeyPoint" and "OnBreakPoint" reach none.
class AnimNotify : public Component {
 public:
  using TextCallback = Delegate<const std::string&>;
  using IdCallback = Delegate<int>;

  void OnCreate() override;
  void OnClipEvent(const ClipEvent& event) const;

  void SetAnimActionCallBack(IdCallback onStep = nullptr) { OnPlayStepSound = std::move(onStep); }

  TextCallback OnPlayEffect;             ///< "OnStartEffect" and "OnEndEffect".
  IdCallback OnPlayGeneralEffect;        ///< "OnForcePlayEffect".
  TextCallback OnAnimPlayScreenEffect;   ///< "OnPlayScreenEffect".
  IdCallback OnPlaySound;                ///< "OnStartSound".
  TextCallback OnPlayShakeCamera;        ///< "OnStartShakeCamera".
  IdCallback OnSkillHurtIndex;           ///< "OnSkillHurtIndexId".
  IdCallback OnSkillStartMove;           ///< "OnDashSkillStartMove".
  TextCallback OnAnimEvent;              ///< "OnAnimEventTrigger".
  IdCallback OnPlayStepSound;            ///< "OnStepSound".
  TextCallback OnPlayShaderEffect;       ///< "OnShaderEffect".
  TextCallback OnAddModelToPoint;        ///< "OnAddModelToMountPoint".
  TextCallback OnDestroyModelFromPoint;  ///< "OnDestroyModelFromMountPoint".
};

}  // namespace Orvane
