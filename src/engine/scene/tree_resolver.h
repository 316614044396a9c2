#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

/// Resolves the references that one object of a template makes to others of its tree.
class TreeResolver final : public RefResolver {
 public:
  explicit TreeResolver(SceneObject& object) : object_(object) {}

  EngineObject* Resolve(const JsonValue& json, const RefTarget& target) const override;

  /// What "name" or "name/a/b" means among the descendants of `scope`: the path starts at the least
  /// deep one so named. Nothing if there is none; a tie fails at `where`.
  static Ref<SceneObject> FindBelow(SceneObject& scope, std::string_view path,
                                    const JsonValue& where);

 private:
  Ref<SceneObject> FindObject(const JsonValue& json) const;

  SceneObject& object_;
};
