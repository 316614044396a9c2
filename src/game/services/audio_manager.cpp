/*
 * Plays one-shot sounds and a single music track through the resource loader. A request travels
 * with its settings to OnLoadOK, which receives either a bare clip or a pooled object that already
 * carries one, and playAudio then sets up the source. One-shot objects go back to the pool through
 * a coroutine, while music keeps one object for all its tracks.
 */
#include "game/services/audio_manager.h"

#include "game/startup/game_instance.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/loading/res_load.h"
#include "foundation/pools/game_object_pool.h"
#include "foundation/scheduling/coroutine_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace {

/// Returns the source's object to the pool once its clip has played.
Routine AudioSourcePlayOk(std::string path, Ref<AudioSource> source) {
  // A source without a clip waits 0 seconds and is recycled straight away.
  co_await GameSeconds{source->clip ? source->clip->Length() : 0};
  // Checked again, since the source may have been destroyed during the wait.
  if (source) GameObjectPoolMangger::instance().Recycle(path, source->Object());
}

}  // namespace

void AudioManager::PlayOneAudio_3d(const std::string& path, float soundSize, Vec3 pos) {
  // A sound asked for while playing is not allowed is dropped, not postponed.
  if (MayPlay()) Request(path, {.isDestroy = true, .soundSize = soundSize, .pos = pos});
}

void AudioManager::PlayOneAudio(const std::string& path, float soundSize) {
  PlayOneAudio_3d(path, soundSize, Vec3{0});
}

void AudioManager::PlayBgm(const std::string& path) {
  // Asking for the current track again lets it play on instead of restarting it. A request refused
  // by MayPlay is not remembered, so the caller must repeat it later.
  if (!MayPlay() || path == bgmPath_) return;
  bgmPath_ = path;
  if (!bgmGo_) bgmGo_ = Scene::Create(path);
  bgmGo_->name = path;
  GameUtils::SetParent(bgmGo_, GameInstance::instance().AudioContainer());
  Request(path, {.go = bgmGo_, .isLoop = true});
}

void AudioManager::SetAudioSwitch(bool isSwitch) {
  isSwitch_ = isSwitch;
  IsPlayBgm();
}

void AudioManager::IsPause(bool value) {
  isPauseState_ = value;
  IsPlayBgm();
}

void AudioManager::IsPlayBgm() {
  // Until the first track has loaded there is no source to act on; playAudio then applies the
  // state itself.
  if (const Ref<AudioSource> source = bgmGo_ ? bgmGo_->Get<AudioSource>() : nullptr) {
    MayPlay() ? source->Play() : source->Pause();
  }
}

void AudioManager::Request(const std::string& path, const AudioSourceInfo& info) {
  ResLoad::instance().LoadAssetBundle(path, {this, &AudioManager::OnLoadOK}, info,
                                      /*isClone=*/false);
}

void AudioManager::OnLoadOK(const std::string& path, Ref<EngineObject> obj,
                            const std::any& parameter) {
  const auto& info = std::any_cast<const AudioSourceInfo&>(parameter);
  if (const Ref<AudioClip> clip = obj.As<AudioClip>()) {
    playAudio(path, info.go, clip, info);
  } else if (const Ref<SceneObject> pooled = obj.As<SceneObject>()) {
    playAudio(path, pooled, nullptr, info);
  }
}

void AudioManager::playAudio(const std::string& path, Ref<SceneObject> go, Ref<AudioClip> clip,
                             const AudioSourceInfo& info) {
  // Happens for a one-shot whose load answered with a clip; the path becomes the object's name,
  // and later its pool key.
  if (!go) go = Scene::Create(path);
  GameUtils::SetParent(go, GameInstance::instance().AudioContainer());
  go->SetPosition(info.pos);

  const Ref<AudioSource> source = go->GetOrAdd<AudioSource>();
  if (clip) source->clip = clip;  // A pooled object still has its own.
  source->loop = info.isLoop;
  source->volume = info.soundSize;
  source->spatialBlend = info.spatialBlend;
  // Asked again because the switch or the pause may have changed during the load. Music that
  // arrives then is left paused until IsPlayBgm resumes it.
  MayPlay() ? source->Play() : source->Pause();
  if (info.isDestroy) CoroutineManager::instance().StartCoroutine(AudioSourcePlayOk(path, source));
}
