/*
 * Keeps the sound and vibration switches in step with the save. A click only writes the new
 * choice; the refresh that follows reads it back, shows it and applies it. Opening the panel and
 * setting it up go through the same refreshes, so look and effect have one source.
 */
#include "screens/panels/setting_panel.h"

#include "screens/widgets.h"
#include "game/data/game_data.h"
#include "engine/audio/audio_listener.h"
#include "engine/save/save.h"

namespace {

/// Shows the look of a switch that the save calls for, and returns whether it is on.
bool ShowSwitch(const char* key, Ref<SceneObject> onLook, Ref<SceneObject> offLook) {
  // A choice that was never saved counts as on.
  const bool on = Save::GetBool(key, true);
  onLook->SetActive(on);
  offLook->SetActive(!on);
  return on;
}

}  // namespace

void SettingPanel::SetUp() {
  BindClicks({closeBtn->Object(), shengYinKai, shengYinGuan, zhenDongKai, zhenDongGuan},
             {this, &SettingPanel::OnSettingClickBtn});
  ShowSetting();
}

void SettingPanel::ShowSetting() {
  RefreshShengyinBtn();
  RefreshZhendongBtn();
}

void SettingPanel::RefreshShengyinBtn() {
  const bool on = ShowSwitch(EDATA::ShengYin_System, shengYinKai, shengYinGuan);
  AudioListener::SetVolume(on ? 1 : 0);
  GameData::instance().isAudio = on;
}

void SettingPanel::RefreshZhendongBtn() {
  GameData::instance().isZhenDong = ShowSwitch(EDATA::ZhenDong_System, zhenDongKai, zhenDongGuan);
}

void SettingPanel::OnSettingClickBtn(Ref<SceneObject> go) {
  if (go == closeBtn->Object()) {
    rootGo->SetActive(false);
  } else if (go == shengYinKai || go == shengYinGuan) {
    // The look that was clicked tells the old state: a click on the off look saves true, one on
    // the on look saves false.
    Save::SetBool(EDATA::ShengYin_System, go == shengYinGuan);
    RefreshShengyinBtn();
  } else if (go == zhenDongKai || go == zhenDongGuan) {
    Save::SetBool(EDATA::ZhenDong_System, go == zhenDongGuan);
    RefreshZhendongBtn();
  }
}
