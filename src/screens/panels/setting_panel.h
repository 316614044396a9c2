#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"

/// The settings overlay. The saved choices take effect as soon as the UI root is created.
class SettingPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, closeBtn, shengYinKai, shengYinGuan, zhenDongKai, zhenDongGuan)

  void ShowSetting();
  /// Applies and shows the sound setting.
  void RefreshShengyinBtn();
  /// Applies and shows the vibration setting.
  void RefreshZhendongBtn();
  void OnSettingClickBtn(Ref<SceneObject> go);

  Ref<Button> closeBtn;
  Ref<SceneObject> shengYinKai, shengYinGuan;  ///< The sound switch while on, and while off.
  Ref<SceneObject> zhenDongKai, zhenDongGuan;  ///< The vibration switch while on, and while off.

 private:
  void SetUp() override;
};
