#include "engine/render/model/model.h"

#include "engine/render/model/model_node.h"
#include "engine/render/model/shape_keys.h"

namespace {

/// Darkens the walls below `height`. An included model that is seated already stays as it is.
void Seat(Mesh& mesh, float height) {
  constexpr float kAtTheGround = 0.7f;
  constexpr float kFloor = 0.9f;  // the least y of a floor's normal
  if (height <= 0) return;
  for (Mesh::Vertex& vertex : mesh.vertices) {
    if (vertex.seat != 1 || vertex.normal.y > kFloor) continue;
    vertex.seat = glm::mix(kAtTheGround, 1.0f, vertex.position.y / height);
  }
}

void Measure(Mesh& mesh) {
  mesh.boneBounds.resize(mesh.bones.size());
  for (const Mesh::Vertex& vertex : mesh.vertices)
    mesh.boneBounds[vertex.bone].Add(vertex.position);
  for (const Triangle& triangle : mesh.triangles[kSolidPass]) {
    for (const uint32_t index : triangle) mesh.bounds.Add(mesh.vertices[index].position);
  }
  if (mesh.bounds.IsEmpty()) mesh.bounds = mesh.Reach(std::array{Mat4{1}});
}

/// From a whole model file, or from a bare list of shapes.
Mesh BakeAt(const JsonValue& json, Detail detail) {
  Mesh mesh;
  if (json.IsArray()) {
    BakeShapes(ReadShapes(json, {}, mesh.palette, detail), json, mesh);
  } else {
    json.AllowOnly({"shapes", "colors", "parts", "ground"});
    mesh.palette = ValueOr(json, "colors", Palette{});
    BakeShapes(ReadShapes(json["shapes"], json.Find("parts"), mesh.palette, detail), json, mesh);
    Seat(mesh, ValueOr(json, "ground", 0.0f));
  }
  mesh.vertices.shrink_to_fit();
  for (std::vector<Triangle>& triangles : mesh.triangles) triangles.shrink_to_fit();
  Measure(mesh);
  return mesh;
}

/// Both details, where the coarse one is worth keeping.
Mesh Bake(const JsonValue& json) {
  constexpr float kWorthKeeping = 0.85f;  // of the fine mesh's triangles, at most
  Mesh fine = BakeAt(json, Detail::kFine);
  Mesh coarse = BakeAt(json, Detail::kCoarse);
  const auto count = [](const Mesh& mesh) {
    return static_cast<float>(mesh.triangles[kSolidPass].size() +
                              mesh.triangles[kBlendedPass].size());
  };
  if (count(coarse) <= kWorthKeeping * count(fine) && coarse.bones == fine.bones) {
    fine.coarse = std::make_shared<const Mesh>(std::move(coarse));
  }
  return fine;
}

}  // namespace

std::unique_ptr<Model> Model::Load(const ResourceFile& file) {
  auto model = std::make_unique<Model>();
  model->mesh = Bake(file.Json());
  return model;
}

std::unique_ptr<Material> Material::Load(const ResourceFile& file) {
  const JsonValue json = file.Json();
  json.AllowOnly({"colors"});
  auto material = std::make_unique<Material>();
  ReadValue(json["colors"], material->colors);
  return material;
}

void ReadValue(const JsonValue& json, InlineModel& model) {
  model.mesh = json.IsNull() ? nullptr : std::make_shared<const Mesh>(Bake(json));
}
