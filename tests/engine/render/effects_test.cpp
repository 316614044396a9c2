/*
 * Plays effects for set lengths of time and looks at what they show: particle counts, fragments
 * and floating damage numbers. Explosions and muzzle flashes are copied into the scene, while a
 * damage number is used straight from its loaded asset, as a style that spawns. Fragments and
 * numbers are read through static calls, so what an earlier step left showing would be counted
 * too.
 */
#include "support/engine_test.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/effects/emitter_group.h"
#include "engine/render/effects/fragment_pool.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/canvas.h"

namespace {

using EffectsTest = EngineTest;

Ref<SceneObject> Shipped(const char* path) {
  // The scene gets a copy, so that moving it or switching it off does not touch the loaded asset.
  return Scene::Copy(Resources::Load<SceneObject>(path));
}

int ParticlesOf(Ref<SceneObject> effect) {
  int count = 0;
  // An effect may hold several systems, so the whole tree is summed.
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
  // At 2 s the burst of 3 from 0.5 s is still alive, as are the 10 emitted over the following
  // second: 3 + 10 * 1 = 13.
  EXPECT_EQ(ParticlesOf(effect), 13);

  Clock::SetTimeScale(0);
  RunSeconds(3);
  EXPECT_EQ(ParticlesOf(effect), 13);
  Clock::SetTimeScale(1);
  // The last particle is born at about 1.5 s and lives 2 s, so by 4 s of game time none is left.
  // The 3 s spent at time scale 0 do not count.
  RunSeconds(2);
  EXPECT_EQ(ParticlesOf(effect), 0);
  // The first draw from a fresh generator with the same seed matches only if the particles took no
  // number from the game's own sequence.
  EXPECT_EQ(Random::Int(0, 1 << 30), RandomGenerator(7).Int(0, 1 << 30));
}

TEST_F(EffectsTest, AReusedExplosionPlaysAgainWhereItIsPutAfterBeingShown) {
  const Ref<SceneObject> explosion = Shipped("effect/ExplosionRoundFire");
  RunFrames();
  const int atFirst = ParticlesOf(explosion);
  RunSeconds(0.5);
  explosion->SetActive(false);
  // Empties the pool, so that the pieces found further down can only come from the second
  // explosion.
  FragmentPool::HideAll();
  EXPECT_TRUE(FragmentPool::Showing().empty());

  explosion->SetActive(true);
  // Moved after it is switched on but before a frame has run: the replay has to start from this
  // place and not from the old one.
  explosion->SetPosition({50, 3, 0});
  RunFrames();
  EXPECT_EQ(ParticlesOf(explosion), atFirst);
  const auto fire = explosion->Find("fire")->Get<ParticleSystem>();
  // Column 3 of the matrix is the particle's position.
  EXPECT_THAT(Vec3{fire->LookOf(0, kNoRotation).matrix[3]}, IsNear({50, 4, 0}, 2));

  RunSeconds(2.5);
  ASSERT_FALSE(FragmentPool::Showing().empty());
  // The pieces have come to rest at the height at which the explosion was put, 3, and not at zero.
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
  // Behind the camera, which looks along +z from the origin, so this number must not show.
  style->Spawn({0, 0, -20}, 5);
  EXPECT_THAT(DamageNumber::Showing(),
              testing::ElementsAre(testing::Field(&DamageNumber::Floating::value, 218)));
  RunSeconds(style->seconds + 0.1);
  EXPECT_TRUE(DamageNumber::Showing().empty());
}

// The automatic rifle's stream, heads and bodies mixed, on one spot and swept over three, on a
// wide, a usual and a tall screen: every number stays whole on the screen and off every other, and
// on one spot off the crosshair too.
TEST_F(EffectsTest, AStreamOfNumbersStaysReadableBesideTheCrosshair) {
  constexpr float kCrosshair = 100;  // canvas units across the crosshair's ticks
  constexpr int kHits = 20;
  constexpr double kBetweenHits = 0.1;  // seconds
  constexpr int kValues[] = {22, 44, 160, 218, 1436};
  const std::vector<Vec3> streams[] = {{{0, 0, 20}}, {{0, 0, 20}, {0.7f, 0.3f, 20}, {1.4f, 0, 20}}};
  Spawn(R"({"Camera": {}})");
  const auto body = Resources::Load<SceneObject>("effect/damageNumber")->Get<DamageNumber>();
  const auto head =
      Resources::Load<SceneObject>("effect/damageNumberCritical")->Get<DamageNumber>();

  for (const glm::ivec2 screen : {glm::ivec2{720, 960}, {540, 960}, {432, 960}}) {
    Screen::SetSize(screen.x, screen.y);
    const Box whole{{0, 0}, Vec2{screen}};
    // Half of the crosshair's size in pixels; the box reaches that far to each side of the
    // screen's middle.
    const Vec2 crosshair = kCrosshair / 2 * Vec2{Canvas::PixelsPerUnit()};
    const Box middle{whole.Middle() - crosshair, whole.Middle() + crosshair};
    for (const std::vector<Vec3>& spots : streams) {
      size_t most = 0;
      for (int hit = 0; hit < kHits; ++hit) {
        (hit % 3 == 0 ? head : body)->Spawn(spots[hit % spots.size()], kValues[hit % 5]);
        // Stopping half a frame early keeps rounding in the summed time from adding a frame.
        for (double waited = 0; waited < kBetweenHits - kFrame / 2; waited += kFrame) {
          const auto showing = DamageNumber::Showing();
          most = std::max(most, showing.size());
          for (size_t i = 0; i < showing.size(); ++i) {
            const Box& box = showing[i].box;
            ASSERT_TRUE(spots.size() > 1 || box.Overlap(middle).IsEmpty()) << showing[i].value;
            // The overlap with the screen equals the box itself only when no part of the box
            // sticks out.
            ASSERT_TRUE(whole.Overlap(box) == box) << showing[i].value << " off the screen";
            // Comparing with earlier numbers only tests each pair once.
            for (size_t j = 0; j < i; ++j) {
              ASSERT_TRUE(box.Overlap(showing[j].box).IsEmpty())
                  << showing[j].value << " under " << showing[i].value << " at hit " << hit
                  << " on " << spots.size() << " spots, " << screen.x << " wide";
            }
          }
          RunFrames();
        }
      }
      // Guards against an empty pass: with few numbers at a time, nothing could overlap.
      EXPECT_GE(most, 6u);  // a stream indeed
      // Lets the critical numbers run out before the next stream starts.
      RunSeconds(head->seconds);
    }
  }
}

}  // namespace
