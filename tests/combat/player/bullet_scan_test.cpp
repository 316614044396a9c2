/*
 * Stands rows of box colliders along a ray and checks which one ScanForHit picks for a given
 * shooter. Each case lists its slabs nearest first; Scan builds them as scene objects, casts the
 * ray once and returns the name of what was hit, or "nothing". A slab's layer, tag and owner
 * decide how the scan treats it, so the cases differ only in these and in their order.
 */
#include "support/engine_test.h"
#include "combat/enemies/base_data.h"
#include "combat/player/zidan_data.h"

#include <map>

namespace {

/// One collider in a bullet's way.
struct Slab {
  const char* name;
  int layer;
  // The default 0 leaves a slab above layer 8 without a tag; the "sign" case relies on this.
  char owner = 0;  ///< On layer 8 the combatant itself, otherwise the one that its tag names.
};

constexpr Slab kWall{"wall", 0};
constexpr Slab kOwnCover{"ownCover", 0};
// Scan fills its owner map for 'a' and 'b' only, so looking up '-' adds a default Ref and the tag
// names no combatant.
constexpr Slab kBarrel{"barrel", 9, '-'};
constexpr Slab kPlayersArm{"playersArm", 11, '-'};
constexpr Slab kBody{"body", 8, 'a'};
constexpr Slab kArm{"arm", 9, 'a'};
constexpr Slab kChest{"chest", 9, 'a'};
constexpr Slab kLeg{"leg", 9, 'a'};
constexpr Slab kHead{"rig:Head", 9, 'a'};
constexpr Slab kOtherBody{"otherBody", 8, 'b'};
constexpr Slab kOtherHead{"rig:Head", 9, 'b'};

class BulletScan : public EngineTest {
 protected:
  /// The name of what is hit among these, which stand one behind another.
  std::string Scan(const std::vector<Slab>& slabs, Side shooter) {
    const Ref<SceneObject> root = Scene::Create("row");
    std::map<char, Ref<BaseData>> owners;
    for (const char owner : {'a', 'b'}) owners[owner] = Scene::Create("", root)->Add<BaseData>();

    std::vector<Ref<SceneObject>> objects;
    for (const Slab& slab : slabs) {
      // A layer 8 slab reuses its owner's object, so a row can hold one body per owner at most.
      const auto object = slab.layer == 8 ? owners[slab.owner]->Object() : Scene::Create("", root);
      objects.push_back(object);
      object->name = slab.name;
      object->layer = slab.layer;
      // The object is already in the list, so the first slab stands at z 2, the second at 4 and an
      // eleventh at 22, all within the ray's 100.
      object->SetPosition({0, 0, 2 * objects.size()});
      object->Add<BoxCollider>();
      if (slab.layer > 8 && slab.owner) object->Add<RagdollTag>()->Init(owners[slab.owner]);
      if (object->name == kOwnCover.name) object->Add<Zidan_huLue_player>();
    }

    const std::optional<RayHit> hit = ScanForHit({Vec3{0}, kForward}, 100, shooter);
    const std::string name = hit ? hit->collider->Object()->name : "nothing";
    // The scan must leave each collider on the layer that it had before.
    for (size_t i = 0; i < slabs.size(); ++i) EXPECT_EQ(objects[i]->layer, slabs[i].layer);
    // The name was copied out above, so the row can go now and cannot stand in the next case's
    // way.
    Scene::DestroyNow(root);
    return name;
  }
};

TEST_F(BulletScan, ChoosesByLayerOwnerAndPart) {
  // Ten arms and then a head as the eleventh slab: the search gives up before the head that would
  // otherwise win.
  std::vector<Slab> headBehindTenParts(10, kArm);
  headBehindTenParts.push_back(kHead);
  const struct {
    const char* rule;
    std::vector<Slab> slabs;
    const char* hit;
    Side shooter = Side::kPlayer;
  } cases[] = {
      {"a main collider alone", {kBody}, "body"},
      {"after the main collider, the last part", {kBody, kArm, kChest, kLeg}, "leg"},
      {"a part met first stays", {kArm, kBody, kChest}, "arm"},
      {"the head before all else", {kArm, kHead, kChest}, "rig:Head"},
      {"another's part before its main collider", {kArm, kOtherHead}, "arm"},
      {"another's part after its main collider", {kArm, kOtherBody, kOtherHead}, "rig:Head"},
      {"a wall shields", {kWall, kHead}, "wall"},
      {"a wall ends the search", {kArm, kWall, kHead}, "arm"},
      {"the player's cover", {kOwnCover}, "nothing"},
      {"stops others", {kOwnCover, kPlayersArm}, "ownCover", Side::kHostile},
      {"a barrel", {kBarrel, kWall}, "barrel"},
      {"an untagged collider", {{"sign", 9}, kWall}, "wall"},
      {"the player's own arm", {kPlayersArm, kChest}, "chest"},
      {"the police shoot past the player", {kPlayersArm, kChest}, "chest", Side::kFriendly},
      {"enemies do not", {kPlayersArm, kChest}, "playersArm", Side::kHostile},
      {"through a body of its own side", {kArm, kBody, kHead, kWall}, "wall", Side::kHostile},
      {"ten rays at most", headBehindTenParts, "arm"},
  };
  for (const auto& c : cases) EXPECT_EQ(Scan(c.slabs, c.shooter), c.hit) << c.rule;
}

}  // namespace
