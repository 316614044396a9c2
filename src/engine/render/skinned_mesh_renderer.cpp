/*
 * Binds a mesh's bones to scene objects by name and works out the matrices that make the model
 * follow them.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/faults.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace {

/// From an object's space to that of `top`, which is above it. Made of local poses, it holds also
/// while `top` is scaled to nothing.
Mat4 MatrixUpTo(Ref<SceneObject> top, Ref<SceneObject> object) {
  // Each parent's pose is multiplied on the left. `top` must be the object or one of its
  // ancestors, or the walk would run past the root.
  Mat4 matrix{1};
  for (; object != top; object = object->Parent()) {
    matrix =
        Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * matrix;
  }
  return matrix;
}

}  // namespace

void SkinnedMeshRenderer::OnCreate() {
  const Mesh* mesh = GetMesh();
  if (!mesh) return;
  const Ref<SceneObject> top = Object()->Parent() ? Object()->Parent() : Object();
  const Mat4 modelToTop = MatrixUpTo(top, Object());
  joints_.resize(mesh->bones.size());
  // Bone 0 gets no joint, so PoseOf lets it follow this component's object.
  for (size_t i = 1; i < joints_.size(); ++i) {
    Joint& joint = joints_[i];
    top->ForEachInTree([&](SceneObject& object) {
      // If several objects share the name, the first one visited is kept.
      if (!joint.bone && object.name == mesh->bones[i]) joint.bone = &object;
    });
    if (joint.bone) {
      // At rest this cancels out to the object's own matrix. With the model at x = 1 and the bone
      // at x = 3, it shifts by -2; a bone moved to 4 then carries the model's origin to 2.
      joint.fromModel = glm::inverse(MatrixUpTo(top, joint.bone)) * modelToTop;
    } else {
      Faults::Report("{}: there is no bone \"{}\"", Object()->Path(), mesh->bones[i]);
    }
  }
}

void SkinnedMeshRenderer::GetPose(std::vector<Mat4>& matrices) const {
  const Mesh* mesh = GetMesh();
  matrices.resize(mesh ? mesh->bones.size() : 1);
  for (size_t i = 0; i < matrices.size(); ++i) matrices[i] = PoseOf(i);
}

Mat4 SkinnedMeshRenderer::PoseOf(size_t bone) const {
  if (bone < joints_.size() && joints_[bone].bone) {
    return joints_[bone].bone->WorldMatrix() * joints_[bone].fromModel;
  }
  return Object()->WorldMatrix();
}
