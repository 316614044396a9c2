/*
 * Checks the shipped character assets against what the game needs of them: how long certain clips
 * last, how the gun and hands lie while aiming, and where the collision capsule sits. The pose
 * checks work on a bare copy of a character's model, play a clip on its Animator, let game time
 * run and then measure the bones. The capsule check spawns the whole character instead.
 */
#include "support/engine_test.h"
#include "combat/player/player_animation.h"
#include "engine/physics/collider.h"

namespace {

class PeopleTest : public EngineTest {
 protected:
  /// The model of a character, without the body that would play clips of its own.
  Ref<PlayerAnimation> ModelOf(const std::string& path) {
    return Scene::Copy(Resources::Load<SceneObject>(path)->Find("model"))->Get<PlayerAnimation>();
  }

  static std::vector<PlayerAnimationInfo> CoverPoses(const PlayerAnimation& model) {
    return {model.beiShen_L, model.beiShen_R, model.dunXia_C,
            model.dunXia_L,  model.dunXia_R,  model.zhanLi};
  }
};

TEST_F(PeopleTest, ClipsLastAsLongAsTheGameNeeds) {
  for (const PlayerAnimationInfo& pose : CoverPoses(*ModelOf("Characters/Heroes/1"))) {
    EXPECT_GE(pose.stand_shoot->Length(), 0.75f);
    EXPECT_GE(pose.shoot_stand->Length(), 0.75f);
    EXPECT_GE(pose.shoot_ak->Length(), 0.7f);
    EXPECT_TRUE(pose.shoot_ak->Loops());
  }
  const PlayerAnimationInfo_jiangShi zombie = ModelOf("Characters/Zombies/1")->jiangShi;
  EXPECT_GE(zombie.jiangShi_JumpGround->Length(), 0.8f);
  EXPECT_GE(zombie.jiangShi_Window->Length(), 0.8f);
}

TEST_F(PeopleTest, AnAimedGunPointsAheadAndLiesInBothHands) {
  const Ref<PlayerAnimation> model = ModelOf("Characters/Heroes/1");
  const Ref<SceneObject> chest = model->Object()->Find("hips/spine/chest");
  // The gun hangs below the right hand, so it follows that arm by itself. The left hand reaches it
  // only if the clip bends the other arm to match.
  const Ref<SceneObject> gun = chest->Find("armR/forearmR/handR/gun");
  for (const PlayerAnimationInfo& pose : CoverPoses(*model)) {
    for (const Ref<AnimationClip> clip : {pose.shootStand, pose.shoot_ak, pose.shoot_shouQiang}) {
      SCOPED_TRACE(clip->FileName());
      model->Object()->Get<Animator>()->Play(clip);
      // The pose is measured after the clip has run for a while, not at its first key.
      RunSeconds(0.3);
      EXPECT_THAT(gun->Forward(), IsNear(kForward, 0.05f));
      for (const char* hand : {"armL/forearmL/handL", "armR/forearmR/handR"}) {
        const Vec3 offset = gun->WorldToLocal(chest->Find(hand)->Position());
        // The offset is taken in the gun's own space and its z is dropped, so a hand may hold the
        // gun anywhere along its length but at most 0.06 to the side, above or below.
        EXPECT_LT(glm::length(Vec2{offset}), 0.06f) << hand;
      }
    }
  }
}

// It stands for the whole figure, but bends with none of it, so it keeps to the legs.
TEST_F(PeopleTest, TheUprightCapsuleOfACombatantStandsOnItsFeetUpToTheHips) {
  const Ref<SceneObject> person = Spawn(R"({"extends": "Characters/Zombies/1"})");
  const Solid capsule = person->Get<CharacterController>()->Shape();
  // The round ends add the radius beyond halfSize, so the lowest point is the centre less both,
  // and it must be at 0.
  EXPECT_NEAR(capsule.centre.y - capsule.halfSize.y - capsule.radius, 0, 1e-4f);
  EXPECT_NEAR(capsule.centre.y + capsule.halfSize.y + capsule.radius, 0.8f, 1e-4f);
}

}  // namespace
