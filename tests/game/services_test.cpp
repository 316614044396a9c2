/*
 * Tries the audio, icon, language and advertisement services one by one on small objects. Sounds
 * are judged by the audio sources found under the audio container, since a source leaves it when
 * it is parked. Much of the work finishes in a later frame, so the tests make their calls, run
 * frames or seconds, and then compare.
 */
#include "support/foundation_test.h"
#include "game/data/records.h"
#include "game/services/audio_manager.h"
#include "game/services/icon_manager.h"
#include "game/services/language_manager.h"
#include "game/services/sdk_manager.h"
#include "game/startup/game_instance.h"
#include "foundation/loading/json_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/platform/locale.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace {

constexpr char kShot[] = "Audio/akmShot1";
constexpr char kHit[] = "Audio/Damage_1";

struct AudioManagerTest : FoundationTest {
  static std::vector<Ref<AudioSource>> Sources() {
    return GameInstance::instance().AudioContainer()->GetAllInTree<AudioSource>();
  }

  AudioManager& audio = AudioManager::instance();
};

TEST_F(AudioManagerTest, ASoundIsParkedAfterItsLengthInGameTimeAndReused) {
  // With game time stopped, the five seconds below must not count towards the sound's length, so
  // its source stays in the container.
  Clock::SetTimeScale(0);
  audio.PlayOneAudio_3d(kShot, 0.25f, {1, 2, 3});
  RunFrames();
  const Ref<AudioSource> source = Sources().at(0);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0.25f);
  EXPECT_THAT(source->Object()->Position(), IsNear({1, 2, 3}));
  RunSeconds(5);
  EXPECT_EQ(Sources().size(), 1u);
  Clock::SetTimeScale(1);
  // Now game time runs, and the source is parked a moment after its clip ends.
  RunSeconds(source->clip->Length() + 0.1);
  EXPECT_EQ(Sources().size(), 0u);

  audio.PlayOneAudio(kShot, 1);
  audio.PlayOneAudio(kShot, 0.5f);
  ASSERT_EQ(Sources().size(), 2u);
  // The first sound takes the parked source again; the second needs another because the first is
  // still playing.
  EXPECT_EQ(Sources()[0], source);
  EXPECT_EQ(Sources()[1]->clip, source->clip);
  EXPECT_TRUE(source->IsPlaying() && Sources()[1]->IsPlaying());
}

TEST_F(AudioManagerTest, MusicHasOneSourceAndTheSwitchesPauseIt) {
  audio.PlayBgm(kShot);
  // The second call changes the clip on the one music source instead of adding a source.
  audio.PlayBgm(kHit);
  RunSeconds(5);
  ASSERT_EQ(Sources().size(), 1u);
  const Ref<AudioSource> music = Sources()[0];
  EXPECT_EQ(music->clip, Resources::Load<AudioClip>(kHit));
  EXPECT_TRUE(music->IsPlaying());

  audio.SetAudioSwitch(false);
  audio.IsPause(true);
  // Asked for while sound is off, so no source may appear, not even a silent one.
  audio.PlayOneAudio(kShot, 1);
  RunFrames();
  EXPECT_FALSE(music->IsPlaying());
  EXPECT_EQ(Sources().size(), 1u);
  audio.SetAudioSwitch(true);
  EXPECT_TRUE(music->IsPlaying());
}

using ServicesTest = FoundationTest;

TEST_F(ServicesTest, AnIconArrivesLaterAndOnlyIfItAndItsTargetExist) {
  IconManager& icons = IconManager::instance();
  const Ref<SceneObject> tile = Spawn(R"({"Image": {}})");
  // The copy is made before an icon is asked for, then destroyed while its own request is still
  // under way. That must pass without a fault.
  const Ref<SceneObject> gone = Scene::Copy(tile);
  icons.SetIcon(tile, "Ui/Icons/coin");
  icons.SetIcon(tile->Get<Image>(), "Ui/Icons/none");
  icons.SetIcon(tile, "");
  icons.SetIcon(gone, "Ui/Icons/coin");
  Scene::DestroyNow(gone);
  RunFrames();
  EXPECT_EQ(tile->Get<Image>()->overrideSprite, Resources::Load<Sprite>("Ui/Icons/coin"));
  // Just the missing icon is reported, and the coin set before it stays in place.
  EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Ui/Icons/none")));
}

TEST_F(ServicesTest, ALabelKeepsItsTextUntilATableHasOneForTheLanguage) {
  const Ref<SceneObject> label =
      Spawn(R"({"Label": {"text": "Go"}, "LanguageUi": {"LanguageId": 4}})");
  // One label of this kind is already gone when Init() goes through the languages below.
  Scene::DestroyNow(Scene::Copy(label));
  EXPECT_EQ(label->Get<Label>()->text, "Go");

  WriteAsset("Config/LanguageJsonData.json",
             R"([{"id": "4", "ENGLISH": "Play", "GERMAN": "Spielen", "CHINESESIMPLIFIED": "玩"}])");
  JsonManager::instance().AddJson<LanguageJsonData>();
  RunFrames();
  // The order matters: the record has no French text, so the label still shows what the Chinese
  // row left, while Finnish gets the English text.
  for (const auto& [language, text] :
       {std::pair{"de", "Spielen"}, {"zh", "玩"}, {"fr", "玩"}, {"fi", "Play"}}) {
    Locale::Set(language, "");
    LanguageManager::instance().Init();
    EXPECT_EQ(label->Get<Label>()->text, text) << language;
  }
}

TEST_F(ServicesTest, AnAdvertisementIsOverAtOnceAndAStoredCallbackWaitsForItsFlag) {
  const Ref<SdkManager> ads = SdkManager::GetSingleton();
  // This callback runs within two frames with no more input, while the rewarded one is merely
  // stored and waits until its flag is set.
  ads->ShowInterstitial(Note("shown "));
  ads->ShowRewardedVideoCallBack = Note("rewarded");
  RunFrames(2);
  EXPECT_EQ(trace, "shown ");
  ads->isShowRewardedVideoCallBack = true;
  RunFrames(2);
  EXPECT_EQ(trace, "shown rewarded");
}

}  // namespace
