#include "support/engine_test.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/effects/emitter_group.h"
#include "engine/render/effects/fragment_pool.h"
#include "engine/render/effects/particle_system.h"

namespace {

using EffectsTest = EngineTest;

Ref<SceneObject> Shipped(const char* path) {
  return Scene::Copy(Resources::Load<SceneObject>(path));
}

int ParticlesOf(Ref<SceneObject> effect) {
  int count = 0;
  for (const auto system : effect->GetAllInTree<ParticleSystem>()) count += system->ParticleCount();
  return count;
}

TEST_F(EffectsTest, ParticlesKeepToTheirTimesOnGameTimeAndLeaveTheGamesDiceAlone) {
  Random::Seed(7);
  const Ref<SceneObject> effect = Spawn(
      R"({"ParticleSystem": {"delay": 0.5, "burst": 3, "rate": 10, "duration": 1, "life": 2}})");
  RunSeconds(0.4);
  EXPECT_EQ(ParticlesOf(effect), 0);
  RunSeconds(1.6);
  EXPECT_EQ(ParticlesOf(effect), 13);

  Clock::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(ParticlesOf(effect), 13);
  Clock::SetTimeScale(1);
  RunSeconds(2);
  EXPECT_EQ(ParticlesOf(effect), 0);
  EXPECT_EQ(Random::Int(0, 1 << 30), RandomGenerator(7).Int(0, 1 << 30));
}

TEST_F(EffectsTest, AReusedExplosionPlaysAgainWhereItIsPutAfterBeingShown) {
  const Ref<SceneObject> explosion = Shipped("effect/ExplosionRoundFire");
  RunFrames();
  const int atFirst = ParticlesOf(explosion);
  RunSeconds(0.5);
  explosion->SetActive(false);
  FragmentPool::HideAll();
  EXPECT_TRUE(FragmentPool::Showing().empty());

  explosion->SetActive(true);
  explosion->SetPosition({50, 3, 0});
  RunFrames();
  EXPECT_EQ(ParticlesOf(explosion), atFirst);
  const auto fire = explosion->Find("fire")->Get<ParticleSystem>();
  EXPECT_THAT(Vec3{fire->LookOf(0, kNoRotation).matrix[3]}, IsNear({50, 4, 0}, 2));

  RunSeconds(2.5);
  ASSERT_FALSE(FragmentPool::Showing().empty());
  for (const auto& piece : FragmentPool::Showing()) EXPECT_NEAR(piece.matrix[3].y, 3, 0.2f);
}

TEST_F(EffectsTest, AMuzzleFlashesOnlyWhenItIsTold) {
  const Ref<SceneObject> muzzle = Shipped("effect/muzzleFlash");
  RunFrames();
  EXPECT_EQ(ParticlesOf(muzzle), 0);
  muzzle->Get<EmitterGroup>()->Emit();
  RunFrames();
  EXPECT_GT(ParticlesOf(muzzle), 0);
  RunSeconds(1);
  EXPECT_EQ(ParticlesOf(muzzle), 0);
}

TEST_F(EffectsTest, ADamageNumberShowsInFrontOfTheCameraForItsTime) {
  Spawn(R"({"Camera": {}})");
  const auto style = Resources::Load<SceneObject>("effect/damageNumber")->Get<DamageNumber>();
  style->Spawn({0, 0, 20}, 218);
  style->Spawn({0, 0, -20}, 5);
  EXPECT_THAT(DamageNumber::Showing(),
              testing::ElementsAre(testing::Field(&DamageNumber::Floating::value, 218)));
  RunSeconds(style->seconds + 0.1);
  EXPECT_TRUE(DamageNumber::Showing().empty());
}

}  // namespace
