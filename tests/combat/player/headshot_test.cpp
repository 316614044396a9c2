// Shots fired as a player fires them: the view is dragged until the middle of the screen lies on
// a point of what is drawn, and letting go fires from the muzzle.

#include "playtest/bot/sight.h"
#include "support/level_test.h"
#include "game/startup/ceshi.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>
#include <glm/gtx/intersect.hpp>

#include <cmath>

namespace {

constexpr float kChin = 1.38f;          // metres up the figure at rest; the neck is below it
constexpr float kChestLow = 1.02f;      // metres: the chest that is aimed at, from here
constexpr float kChestHigh = 1.18f;     // to here, well below the collar,
constexpr float kChestSide = 0.15f;     // and this far to each side of the middle, short of armour
constexpr float kOnTheLine = 0.002f;    // metres from the middle of the view to the point
constexpr float kHiddenBehind = 0.01f;  // metres of drawing in front of a point that hide it
constexpr int kMostCorrections = 12;    // drags to bring the crosshair onto a point
constexpr int kHeadPoints = 24, kChestPoints = 8;  // of those that show, evenly spread
constexpr int kBodyHealth = 1000000;               // more than the test takes
constexpr int kRounds = 100;  // in the magazine, so that no shot waits for a reload

/// A body of one look, held in a pose in which it is fought, somewhere in front of the first cover
/// point, which is at the origin, and facing it.
struct Target {
  const char* kind;  ///< Of marker.
  const char* look;  ///< Its template under Characters/, which stands for every look of its kind.
  const char* clip;  ///< Under Characters/Clips/.
  float seconds;     ///< Into the clip.
  Vec3 place;
  const char* gun = "0";  ///< The sniper rifle, or "3" for the pistol, held lower.
};

void PrintTo(const Target& target, std::ostream* out) {
  *out << fmt::format("{} {} at {}, gun {}", target.look, target.clip, target.place, target.gun);
}

/// A point of a triangle of the drawn model, which follows the triangle's bones.
struct ModelPoint {
  Ref<SkinnedMeshRenderer> skin;
  Triangle corners;
  Vec3 weights;  ///< Of the corners.

  /// In the model's space, at rest.
  Vec3 Rest() const {
    return Blend([](const Mesh::Vertex& corner) { return corner.position; });
  }
  Vec3 Position() const { return Blend(Posed(1)); }
  Vec3 Normal() const { return Blend(Posed(0)); }

 private:
  /// Moves a corner's position (w 1) or normal (w 0) as the present pose of its bone does.
  std::function<Vec3(const Mesh::Vertex&)> Posed(float w) const {
    auto pose = std::make_shared<std::vector<Mat4>>();
    skin->GetPose(*pose);
    return [pose, w](const Mesh::Vertex& corner) {
      return Vec3(Mesh::MatrixOf(*pose, corner.bone) *
                  Vec4(w ? corner.position : corner.normal, w));
    };
  }
  Vec3 Blend(const std::function<Vec3(const Mesh::Vertex&)>& of) const {
    const Mesh& mesh = *skin->GetMesh();
    Vec3 sum{0};
    for (int i = 0; i < 3; ++i) sum += weights[i] * of(mesh.vertices[corners[i]]);
    return sum;
  }
};

Ray Middle() { return CameraManager::instance().ScreenPointToRay(Screen::Size() / 2.0f); }

Vec3 Eye() { return CameraManager::instance().MainCameraTran->Position(); }

/// Whether the drawing hides `point` from the camera.
bool IsHidden(Ref<SkinnedMeshRenderer> skin, Vec3 point) {
  const Mesh& mesh = *skin->GetMesh();
  std::vector<Mat4> pose;
  skin->GetPose(pose);
  const auto At = [&](uint32_t index) {
    const Mesh::Vertex& corner = mesh.vertices[index];
    return Vec3(Mesh::MatrixOf(pose, corner.bone) * Vec4(corner.position, 1));
  };
  const Vec3 eye = Eye();
  const Vec3 direction = Normalized(point - eye);
  const float reach = glm::distance(eye, point) - kHiddenBehind;
  for (const Triangle& triangle : mesh.triangles[kSolidPass]) {
    Vec2 where;
    float distance = 0;
    if (glm::intersectRayTriangle(eye, direction, At(triangle[0]), At(triangle[1]), At(triangle[2]),
                                  where, distance) &&
        distance > 0 && distance < reach) {
      return true;
    }
  }
  return false;
}

class Headshots : public LevelTest, public testing::WithParamInterface<Target> {
 protected:
  void SetUp() override { Stage(); }

  /// Opens a level with the sniper rifle, the target's template alone for its kind, and the target
  /// stopped, where it is to be.
  void Stage() {
    const Target& target = GetParam();
    const std::string kind = target.kind;
    LevelPlan plan{
        .groups = {Straggler()}, .gun = target.gun, .enemyTarget = "nobody", .isAttack = false};
    const std::string marker = Marker(kind, target.place, kind == "boss" ? Path({{0, 0, 0}}) : "");
    if (kind == "police") {
      plan.police = marker;
    } else if (kind == "civilian") {
      plan.civilians = marker;
    } else {
      plan.groups = {Straggler() + "," + marker};
    }
    WriteLevel(plan);
    OpenGame();
    const ceshi::TemplateList only{
        Resources::Load<SceneObject>(fmt::format("Characters/{}", target.look))};
    ceshi& registry = Registry();
    if (kind == "zombie") registry.jiangShi_jinZhan_List = only;
    if (kind == "gunman") registry.diRenList_shouQiang = registry.diRenList_akQiang = only;
    if (kind == "machineGunner") registry.diRenList = only;
    if (kind == "boss") registry.diRenList_boss = only;
    if (kind == "police") registry.jingChaList = only;
    if (kind == "civilian") registry.pingMinList = only;
    Reload();
    ASSERT_TRUE(ArrivesAt(1));

    const Ref<SceneData> level = CurrentLevel();
    body_ = kind == "police"     ? level->jingChaList.at(0)
            : kind == "civilian" ? level->pingMinList.at(0)
                                 : Enemy(1);  // after the straggler
    body_->Stop();
    body_->type = Side::kHostile;  // The player's bullets pass friends; a foe shows what they hit.
    body_->hp = body_->maxHp = kBodyHealth;
    RunFrames();
    const Vec3 toPlayer = Player()->Position() - target.place;
    body_->Object()->SetPosition(target.place);
    body_->Object()->SetEulerAngles({0, glm::degrees(std::atan2(toPlayer.x, toPlayer.z)), 0});
    Hold();
  }

  /// Keeps the target in its pose, whatever a hit made it play.
  void Hold() {
    const Ref<AnimationState> state = body_->nac->Object()->Get<Animator>()->Play(
        Resources::Load<AnimationClip>(fmt::format("Characters/Clips/{}", GetParam().clip)));
    state->time = GetParam().seconds;
    state->speed = 0;
    RunFrames();
  }

  /// Corners and middles of the drawn triangles that follow `bone`, that lie between these
  /// heights of the figure at rest and within `side` of its middle, and that show, evenly spread.
  std::vector<ModelPoint> ShownPoints(const std::string& bone, float low, float high, float side,
                                      int count) const {
    const Ref<SkinnedMeshRenderer> skin =
        body_->nac->Object()->Find("skin")->Get<SkinnedMeshRenderer>();
    const Mesh& mesh = *skin->GetMesh();
    const auto boneIndex = std::ranges::find(mesh.bones, bone) - mesh.bones.begin();
    std::vector<ModelPoint> shown;
    for (const Triangle& triangle : mesh.triangles[kSolidPass]) {
      if (mesh.vertices[triangle[0]].bone != boneIndex) continue;
      for (const Vec3 weights : {Vec3{1, 0, 0}, Vec3{1 / 3.0f}}) {
        const ModelPoint spot{skin, triangle, weights};
        const Vec3 rest = spot.Rest();
        if (rest.y < low || rest.y > high || std::abs(rest.x) > side) continue;
        const Vec3 point = spot.Position();
        const bool facesTheCamera = glm::dot(spot.Normal(), Eye() - point) > 0;
        if (facesTheCamera && !IsHidden(skin, point)) shown.push_back(spot);
      }
    }
    std::vector<ModelPoint> spread;
    for (int i = 0; i < count && !shown.empty(); ++i) {
      spread.push_back(shown[i * shown.size() / count]);
    }
    return spread;
  }

  /// Metres from the middle of the view to `point`.
  static float OffTheLine(Vec3 point) {
    const Ray middle = Middle();
    return glm::distance(point, middle.At(glm::dot(point - middle.origin, middle.direction)));
  }

  /// Steps out, drags until the middle of the screen is on `spot`, and lets go, which fires.
  /// Returns the health that the shot took.
  int DamageAimingAt(const ModelPoint& spot) {
    Player()->ziDanCurrent = kRounds;
    PressFire();
    Wait(1);
    for (int i = 0; i < kMostCorrections && OffTheLine(spot.Position()) >= kOnTheLine; ++i) {
      const Vec3 point = spot.Position();
      const Sight sight(Player());
      const Vec2 turn = Sight::Turn(sight.Heading(), sight.HeadingTo(point));
      const float factor = Player()->isMiaoZhunJing ? InputManager::kScopeFactor : 1;
      const float pixelsPerDegree = Canvas::PixelsPerUnit() / (InputManager::kSensitivity * factor);
      FingerMove(FingerPosition() + Vec2{turn.y, -turn.x} * pixelsPerDegree);
      Wait(0.2);
      Hold();
    }
    EXPECT_LT(OffTheLine(spot.Position()), kOnTheLine) << "the crosshair did not get there";
    const int before = body_->hp;
    lineOfSight_ = LineOfSight();
    FingerUp();
    Wait(1);
    Hold();
    return before - body_->hp;
  }

  Ref<SceneObject> HeadBone() const { return body_->nac->Object()->Find("hips/spine/chest/head"); }

  /// What the middle of the screen meets, nearest first.
  static std::string LineOfSight() {
    std::string met;
    for (const RayHit& hit : Physics::RaycastAll(Middle(), 100)) {
      met += fmt::format("{} at {:.2f} m, ", hit.collider->Object()->name, hit.distance);
    }
    return met;
  }

  Ref<BaseData> body_;
  std::string lineOfSight_;  ///< Of the last shot.
};

TEST_P(Headshots, AShotOnTheDrawnHeadIsAHeadshotAndOneOnTheChestIsNot) {
  const int attack = Player()->attack;
  const std::vector<ModelPoint> head = ShownPoints("head", kChin, INFINITY, INFINITY, kHeadPoints);
  const std::vector<ModelPoint> chest =
      ShownPoints("chest", kChestLow, kChestHigh, kChestSide, kChestPoints);
  ASSERT_EQ(head.size(), kHeadPoints);
  ASSERT_FALSE(chest.empty());
  for (const auto& [points, damage] : {std::pair{head, 2 * attack}, {chest, attack}}) {
    for (const ModelPoint& spot : points) {
      EXPECT_EQ(DamageAimingAt(spot), damage)
          << fmt::format("at {} from the head bone, through {}",
                         HeadBone()->WorldToLocal(spot.Position()), lineOfSight_);
    }
  }
}

// Each look in the poses in which it is fought, near and far, on the ground, a balcony and a roof.
constexpr Vec3 kNear{1, 0, 10}, kFar{-2, 0, 18}, kClose{2, 0, 7}, kBalcony{-1.5f, 3, 9},
    kRoof{1, 5, 14};

INSTANTIATE_TEST_SUITE_P(
    EveryLook, Headshots,
    testing::Values(Target{"zombie", "Zombies/1", "Zombie/stand", 0.3f, kNear},
                    Target{"zombie", "Zombies/1", "Zombie/run", 0.2f, kRoof},
                    Target{"zombie", "Zombies/1", "Zombie/attack", 0.3f, kClose, "3"},
                    Target{"zombie", "Zombies/2", "Zombie/walk", 0.7f, kFar},
                    Target{"zombie", "Zombies/2", "Zombie/run", 0.4f, kBalcony},
                    Target{"zombie", "Zombies/2", "Zombie/attack", 0.2f, kClose},
                    Target{"zombie", "Zombies/3", "Zombie/stand", 0.3f, kBalcony},
                    Target{"zombie", "Zombies/3", "Zombie/walk", 0.5f, kNear, "3"},
                    Target{"zombie", "Zombies/3", "Zombie/run", 0.1f, kFar},
                    Target{"gunman", "Gunmen/pistol", "Armed/walk_pistol", 0.3f, kNear},
                    Target{"gunman", "Gunmen/pistol", "Cover/Duck/stand", 0.3f, kClose, "3"},
                    Target{"gunman", "Gunmen/pistol", "Cover/shot", 0.1f, kRoof, "3"},
                    Target{"gunman", "Gunmen/rifle", "Armed/run", 0.3f, kFar},
                    Target{"gunman", "Gunmen/rifle", "Cover/Duck/out", 0.3f, kBalcony},
                    Target{"gunman", "Gunmen/rifle", "Cover/aim", 0.1f, kNear},
                    Target{"machineGunner", "Gunmen/machineGun", "Armed/stand", 0.3f, kRoof},
                    Target{"machineGunner", "Gunmen/machineGun", "Cover/Duck/stand", 0.3f, kNear},
                    Target{"machineGunner", "Gunmen/machineGun", "Cover/burst", 0.1f, kClose},
                    Target{"police", "police", "Armed/stand_pistol", 0.3f, kClose, "3"},
                    Target{"police", "police", "Cover/shot", 0.1f, kBalcony},
                    Target{"civilian", "civilian", "Civilian/hands_up", 0.3f, kNear},
                    Target{"civilian", "civilian", "Civilian/flee", 0.3f, kFar},
                    Target{"civilian", "civilian", "Civilian/cower", 0.5f, kClose, "3"},
                    Target{"boss", "Gunmen/boss", "Armed/stand", 0.3f, kFar},
                    Target{"boss", "Gunmen/boss", "Armed/walk", 0.4f, kClose, "3"}));

}  // namespace
