/*
 * Converts between world points and screen points through a Viewpoint, built anew at each call
 * from the object's pose, the camera's fields and the Screen's size, so a change to them counts at
 * once. It also works out which layers are seen and whether an object is too close to be drawn.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/drawing/close_range.h"
#include "engine/render/mesh_renderer.h"

namespace {

LayerMask MaskOfList(const std::vector<int>& layers) {
  LayerMask mask = 0;
  // Layers wrap into the 32 bits of the mask: 33 counts as 1.
  for (const int layer : layers) mask |= MaskOf(layer & 31);
  return mask;
}

}  // namespace

Ref<Camera> Camera::Main() { return Running().empty() ? nullptr : Running().front(); }

LayerMask Camera::VisibleLayers() const {
  // A layer in both lists is hidden.
  return (layers.empty() ? kAllLayers : MaskOfList(layers)) & ~MaskOfList(hiddenLayers);
}

Viewpoint Camera::View() const {
  return {Object()->Position(),
          Object()->Rotation(),
          Screen::Size().x / Screen::Size().y,
          fieldOfView,
          orthographic,
          orthographicSize,
          nearClip,
          farClip};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Viewpoint view = View();
  // From -1 to 1 across the screen: on 540 by 960, the point (270, 720) becomes (0, 0.5).
  const Vec2 place = point / Screen::Size() * 2.0f - 1.0f;
  const Vec3 direction =
      orthographic ? kForward : glm::normalize(Vec3{place * view.HalfExtent(1), 1});
  return {view.PointAt(place, nearClip), view.rotation * direction};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  constexpr float kLeastDepth = 1e-5f;  // keeps a point beside the camera finite
  const Viewpoint view = View();
  const Vec3 local = glm::conjugate(view.rotation) * (point - view.position);
  // Serves the division alone, while the z returned is the true one.
  const float depth = glm::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  return {Vec2{local} / view.HalfExtent(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return WorldToViewportPoint(point) * Vec3{Screen::Size(), 1};
}

bool Camera::LeavesOutUpClose(const SceneObject& object) const {
  const CloseRange close(View());
  bool hasAny = false;
  for (const Ref<MeshRenderer> renderer : object.GetAllInTree<MeshRenderer>()) {
    const Mesh* mesh = renderer->GetMesh();
    // A renderer that is stopped or has no mesh does not count, so an object with no others gives
    // false.
    if (!renderer->IsRunning() || !mesh) continue;
    const Mat4& matrix = renderer->Object()->WorldMatrix();
    if (close.ShareOf(mesh->Reach({&matrix, 1})) > 0) return false;
    hasAny = true;
  }
  return hasAny;
}
