/*
 * Bakes models from JSON written on the spot and checks the meshes: volume, bounds, triangle
 * counts, paints, bones and the coarser variant. Load writes each text to a fixture file and reads
 * it back through Resources, so parsing and its faults are tested along with the shapes; Bake
 * wraps bare shapes and returns just the mesh. Solid and shadow triangles are kept in separate
 * passes, which is why the tests count them apart.
 */
#include "support/engine_test.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public EngineTest {
 protected:
  Ref<Model> Load(const std::string& text) {
    // A new number for each model gives it a path of its own, so that no earlier fixture is loaded
    // in its place.
    const std::string path = fmt::format("Fixtures/model{}", ++models_);
    WriteAsset(path + ".model.json", text);
    return Resources::Load<Model>(path);
  }
  const Mesh& Bake(const std::string& shapes) {
    // The reference points into the loaded model, so it is good only as long as that model stays
    // loaded.
    return Load("{\"shapes\": [" + shapes + "]}")->mesh;
  }

 private:
  int models_ = 0;
};

/// Negative for a surface that is inside out. Of one with a hole it depends on `from`.
float Volume(const Mesh& mesh, Vec3 from) {
  // Each triangle forms a tetrahedron with `from`, whose signed volume is a sixth of the triple
  // product. Over a closed surface the parts outside the solid cancel, and the sum is its volume
  // wherever `from` lies.
  float sum = 0;
  for (const Triangle& corners : mesh.triangles[kSolidPass]) {
    const auto at = [&](int i) { return mesh.vertices[corners[i]].position - from; };
    sum += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
  }
  return sum;
}

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutwards) {
  // Volumes worked out by hand: the tapered box is half of 2 * 2 * 2, and shear changes nothing;
  // the wedge is half of 1 * 2 * 3, mirrored twice into 4 copies, so 12; the limb is a cylinder of
  // 3.14 with a half sphere at each end, 0.52 together; the beam is 5 long, from 3 and 4, times 1
  // * 2. The box with a negative scale must still come out positive, so mirroring may not turn it
  // inside out.
  const struct {
    const char* shape;
    float volume;  // of the ideal shape, which facets fall a little short of
  } cases[] = {
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": [1, 2, 3], "round": 0.05, "scale": [-1, 1, 1]})", 6},
      {R"({"box": 2, "taper": [1, 0], "shear": [1, 0]})", 4},
      {R"({"wedge": [1, 2, 3], "mirror": "xz"})", 12},
      {R"({"sphere": 2, "sides": 32})", 4.19f},
      {R"({"dome": [2, 1, 2], "sides": 32})", 2.09f},
      {R"({"cylinder": [2, 1], "sides": 32, "bevel": 0.05})", 3.14f},
      {R"({"cone": [1, 3], "sides": 4})", 1},
      {R"({"lathe": [[1, 1], [1, 0]], "sides": 32})", 3.14f},
      {R"({"lathe": [[1, 0], [1, 1], [2, 1], [2, 0], [1, 0]], "sides": 32})", 9.42f},
      {R"({"limb": [[0, 0, 0], [0, -4, 0]], "radius": 0.5, "sides": 32})", 3.66f},
      {R"({"beam": [[0, 0, 0], [3, 0, 4]], "thick": [1, 2]})", 10},
      {R"({"prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2})", 6},
      {R"({"prism": [[0, 0], [2, 0], [0, 2]], "depth": 1, "axis": "z", "bevel": 0.05})", 2},
  };
  for (const auto& [shape, volume] : cases) {
    SCOPED_TRACE(shape);
    const Mesh& mesh = Bake(shape);
    EXPECT_NEAR(Volume(mesh, Vec3{0}), volume, volume * 0.03f);
    // From another point the sum stays the same only if the surface has no hole.
    EXPECT_NEAR(Volume(mesh, {3, 5, 7}), Volume(mesh, Vec3{0}), 0.01f);
    for (const auto [a, b, c] : mesh.triangles[kSolidPass]) {
      const Mesh::Vertex& first = mesh.vertices[a];
      const Vec3 outwards = glm::cross(mesh.vertices[b].position - first.position,
                                       mesh.vertices[c].position - first.position);
      // The winding has to agree with the stored normal, or a face would be lit from the wrong
      // side.
      ASSERT_GT(glm::dot(outwards, first.normal), 0);
    }
  }
}

TEST_F(ModelTest, ShapesAndTheirCopiesEndUpWhereTheyArePut) {
  // Some results traced: three centred copies 4 apart stand at x = -4, 0 and 4, so boxes 2 wide
  // reach from -5 to 5. The place [0, 0, 9, 180, 2] doubles a box that spans x from 0 to 2, turns
  // it round to -4 to 0, and moves it to z = 9. In the last case the shadow-only box and the disc
  // blended as light add nothing to the bounds.
  const struct {
    const char* shape;
    Vec3 min, max;
  } cases[] = {
      {R"({"box": [2, 4, 6], "on": [0, 1, 0], "turn": 90})", {-3, 1, -1}, {3, 5, 1}},
      {R"({"quad": [2, 4], "face": "left"})", {0, -2, -1}, {0, 2, 1}},
      {R"({"prism": [[0, 0], [3, 0], [0, 2]], "depth": 1})", {-0.5f, 0, 0}, {0.5f, 2, 3}},
      {R"({"box": 2, "repeat": [{"count": 3, "step": [4, 0, 0], "centered": true},
                                {"count": 2, "step": [0, 3, 0]}]})",
       {-5, -1, -1},
       {5, 4, 1}},
      {R"({"box": 2, "at": [0, 0, 5], "ring": {"count": 2, "step": 90}})", {-1, -1, -1}, {6, 1, 6}},
      {R"({"group": [{"box": 2, "at": [1, 0, 0]}], "places": [[0, 0, 9, 180, 2]]})",
       {-4, -2, 7},
       {0, 2, 11}},
      {R"({"box": 2}, {"box": 9, "shadow": "only"}, {"disc": 9, "blend": "light"})", Vec3{-1},
       Vec3{1}},
  };
  for (const auto& [shape, min, max] : cases) {
    const Bounds bounds = Bake(shape).bounds;
    EXPECT_THAT(bounds.min, IsNear(min)) << shape;
    EXPECT_THAT(bounds.max, IsNear(max)) << shape;
  }
}

TEST_F(ModelTest, SkippedFacesStillCastAndAStandInCastsForAWholeGroup) {
  const Mesh& wall = Bake(R"({"box": 2, "skip": ["bottom", "back"]})");
  // Four faces of six remain, at two triangles each; the shadow pass below keeps all 12, so that
  // no light leaks through the skipped sides.
  EXPECT_EQ(wall.triangles[kSolidPass].size(), 8u);
  EXPECT_EQ(wall.triangles[kShadowPass].size(), 12u);
  const Mesh& bush = Bake(R"({"group": [{"sphere": 1}, {"rock": 2}], "shadow": "box"})");
  // The 12 triangles of one box, however many the sphere and the rock have.
  EXPECT_EQ(bush.triangles[kShadowPass].size(), 12u);
}

TEST_F(ModelTest, AnIncludedModelTakesTheColoursOfItsHost) {
  WriteAsset("Fixtures/wheel.model.json", R"({"colors": {"tyre": "#000000", "hub": "#000000"},
    "shapes": [{"quad": 1, "color": "tyre"}, {"quad": 1, "color": "hub"}]})");
  const Mesh& car = Load(R"({"colors": {"tyre": "#00FF00", "paint": "#FF0000"},
    "shapes": [{"include": "Fixtures/wheel", "colors": {"hub": "paint*0.5"}}]})")
                        ->mesh;

  // The shapes are baked in order, so the first vertex belongs to the tyre and the last to the
  // hub.
  const Mesh::Vertex &tyre = car.vertices.front(), &hub = car.vertices.back();
  // The host has a colour of the same name, which wins over the wheel's own black.
  EXPECT_EQ(car.palette.entries[tyre.paints[0]].paint.color, kGreen);
  // The hub is mapped to the host's paint: the entry keeps the name "paint", and the factor 0.5
  // goes into the vertex's shade instead of making a new colour.
  EXPECT_EQ(car.palette.entries[hub.paints[0]].name, "paint");
  EXPECT_EQ(hub.shade, 0.5f);
}

TEST_F(ModelTest, AFarVariantHasFewerSidesToRoundPartsOnTheSameBonesAndPaints) {
  WriteAsset("Fixtures/head.model.json", R"({"colors": {"skin": "#00FF00"},
    "shapes": [{"sphere": 0.3, "color": "skin", "bone": "Head"}]})");
  const Mesh& figure = Load(R"({"colors": {"cloth": "#FF0000"}, "shapes": [
    {"limb": [[0, 0, 0], [0, 1, 0]], "radius": 0.1, "bone": ["Hips", "Spine"], "color": "cloth"},
    {"include": "Fixtures/head", "at": [0, 1.2, 0]}, {"disc": 0.1, "face": "front"}]})")
                           ->mesh;
  ASSERT_TRUE(figure.coarse);
  const Mesh& far = *figure.coarse;
  EXPECT_LT(far.triangles[kSolidPass].size(), figure.triangles[kSolidPass].size() * 3 / 4);
  EXPECT_LT(far.triangles[kShadowPass].size(), figure.triangles[kShadowPass].size());
  // Bones and palette must match entry for entry, since a pose or paints made for the fine mesh
  // are then valid for the coarse one.
  EXPECT_EQ(far.bones, figure.bones);
  EXPECT_EQ(far.palette.entries, figure.palette.entries);
  EXPECT_THAT(far.bounds.Size(), IsNear(figure.bounds.Size(), 0.05f));
  EXPECT_EQ(&figure.At(Detail::kFine), &figure);
  EXPECT_EQ(&figure.At(Detail::kCoarse), &far);

  // Boxes have nothing to lose, and a disc stays round.
  EXPECT_FALSE(Bake(R"({"box": 1}, {"disc": 1})").coarse);
}

TEST_F(ModelTest, AMistakeIsAFaultThatSaysWhere) {
  // Each text holds one mistake and is paired with a part of the message it must give. The last
  // asks for 9000 * 9000, or 81 million, spheres, which has to be refused rather than built.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"shapes": [{"box": 1, "sides": 3}]})", "/shapes/0/sides"},
      {R"({"shapes": [{"cube": 1}]})", "expected a shape"},
      {R"({"shapes": [{"box": 1, "color": "teal"}]})", "no colour \"teal\""},
      {R"({"shapes": [{"box": 1, "color": "#12345G"}]})", "not a colour"},
      {R"({"shapes": [{"sphere": 1, "sides": 0}]})", "/shapes/0/sides"},
      {R"({"shapes": [{"prism": [], "depth": 1}]})", "points"},
      {R"({"shapes": [{"limb": [0, 1, 2], "radius": [1, 2]}]})", "one for each point"},
      {R"({"shapes": [{"include": "Fixtures/absent"}]})", "Fixtures/absent"},
      {R"({"shapes": [{"use": "a"}], "parts": {"a": [{"use": "a"}]}})", "inside itself"},
      {R"({"shapes": [{"ring": 9000, "group": [{"sphere": 1, "ring": 9000}]}]})", "too large"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Load(text)) << text;
    // Exactly one fault is expected for each text, so a mistake may not set off a string of
    // others.
    EXPECT_THAT(TakeFaults(), ElementsAre(AllOf(HasSubstr(".model.json"), HasSubstr(message))));
  }
}

TEST_F(ModelTest, ASkinFollowsItsBonesFromThePoseThatItWasCreatedIn) {
  const Ref<SceneObject> body = Spawn(R"({"position": [10, 0, 0], "scale": 2, "children": [
    {"name": "armL", "position": [-1, 2, 0]}, {"name": "armR", "position": [1, 2, 0]},
    {"SkinnedMeshRenderer": {"shapes": [
      {"box": 0.2, "at": [-1, 1, 0], "bone": "armL", "mirror": "x"}]}}]})");
  // Turned only after spawning: the skin has taken the arms' earlier pose as its rest, so this
  // turn has to move the box.
  body->Find("armR")->SetLocalEulerAngles({-90, 0, 0});

  const auto skin = body->GetInTree<SkinnedMeshRenderer>();
  std::vector<Mat4> pose;
  skin->GetPose(pose);
  const Mesh& mesh = *skin->GetMesh();
  // Mirroring the shape also swapped armL for armR. The empty name comes first, so the arms are
  // bones 1 and 2.
  ASSERT_THAT(mesh.bones, ElementsAre("", "armL", "armR"));
  // The left arm has not moved: (-1, 1, 0), doubled and shifted by 10, is (8, 2, 0).
  EXPECT_THAT(mesh.boneBounds[1].Transformed(pose[1]).Center(), IsNear({8, 2, 0}));
  // The right box hung 1 below its arm at (1, 2, 0). The turn swings it to 1 in front, so (1, 2,
  // 1), doubled and shifted, is (12, 4, 2).
  EXPECT_THAT(mesh.boneBounds[2].Transformed(pose[2]).Center(), IsNear({12, 4, 2}));

  Spawn(R"({"SkinnedMeshRenderer": {"shapes": [{"box": 1, "bone": "tail"}]}})");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("tail")));
}

}  // namespace
