#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

#include <any>
#include <string>

class AudioClip;

/// One request to play a sound.
struct AudioSourceInfo {
  Ref<SceneObject> go = nullptr;  ///< The object to play on; without one, any will do.
  bool isLoop = false;
  bool isDestroy = false;  ///< The object returns to the pool when the clip ends.
  float soundSize = 1;     ///< The volume.
  float spatialBlend = 0;
  Vec3 pos{0};
};

/// Plays sounds by resource path, each on an object that is pooled under that path. The player's
/// sound setting does not come here: it sets the listener's volume.
class AudioManager : public Singleton<AudioManager> {
 public:
  void Init() {}

  /// Plays a clip once, at the volume `soundSize`.
  void PlayOneAudio_3d(const std::string& path, float soundSize, Vec3 pos);
  void PlayOneAudio(const std::string& path, float soundSize);
  /// Loops music in place of any other.
  void PlayBgm(const std::string& path);

  // While either of these is false no sound starts, and the music is paused.
  void SetAudioSwitch(bool isSwitch);
  void IsPause(bool value);
  bool GetAudioSwitch() const { return isSwitch_; }

  /// Plays or pauses the music, as those two say.
  void IsPlayBgm();

 private:
  bool MayPlay() const { return isSwitch_ && isPauseState_; }
  void Request(const std::string& path, const AudioSourceInfo& info);
  void OnLoadOK(const std::string& path, Ref<EngineObject> obj, const std::any& parameter);
  void playAudio(const std::string& path, Ref<SceneObject> go, Ref<AudioClip> clip,
                 const AudioSourceInfo& info);

  Ref<SceneObject> bgmGo_;
  std::string bgmPath_;
  bool isSwitch_ = true;
  bool isPauseState_ = true;  ///< True while not paused.
};
