// docs/models.md describes the files.
#pragma once

#include "engine/render/model/mesh.h"
#include "engine/resources/resources.h"

#include <memory>

/// A ".model.json" file, baked. It needs no graphics context.
class Model : public Asset {
 public:
  static std::unique_ptr<Model> Load(const ResourceFile& file);

  Mesh mesh;
};

/// A ".material.json" file: paints that take the place of a model's own of the same names.
class Material : public Asset {
 public:
  static std::unique_ptr<Material> Load(const ResourceFile& file);

  Palette colors;
};

/// A model that is written out in a template, as its list of shapes or as a whole model file.
struct InlineModel {
  std::shared_ptr<const Mesh> mesh;
};

void ReadValue(const JsonValue& json, InlineModel& model);
