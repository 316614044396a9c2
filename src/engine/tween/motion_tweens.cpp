// The tweens that move, turn and scale a scene object.
#include "engine/tween/spline.h"
#include "engine/tween/tween.h"

namespace Tweens {
namespace {

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

// The getter runs when the tween starts, not here. Dereferencing the object at once is what makes
// an empty ref fail in the call itself.
Tween Vector(Ref<SceneObject> object, Getter get, Setter set, Vec3 to, float seconds) {
  return Value(
      &*object, [=] { return (*object.*get)(); }, [=](Vec3 value) { (*object.*set)(value); }, to,
      seconds);
}

Tween LocalCoordinate(Ref<SceneObject> object, int axis, float to, float seconds) {
  const auto set = [=](float value) {
    // Reads the position afresh at each step, so that tweens of x and y can run together without
    // undoing each other.
    Vec3 position = object->LocalPosition();
    position[axis] = value;
    object->SetLocalPosition(position);
  };
  return Value(
      &*object, [=] { return object->LocalPosition()[axis]; }, set, to, seconds);
}

Step TurnStep(Ref<SceneObject> object, Setter set, Vec3 from, Vec3 to) {
  // The turn is fixed once, and the end is from + turn, which may differ from the target by full
  // circles: 350 to 10 is a turn of 20 and ends at 370.
  const Vec3 turn{ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y),
                  ShortestTurn(from.z, to.z)};
  return [=](float t) { (*object.*set)(from + turn * t); };
}

}  // namespace

Tween Move(Ref<SceneObject> object, Vec3 position, float seconds) {
  return Vector(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 position, float seconds) {
  return Vector(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position,
                seconds);
}

Tween LocalMoveX(Ref<SceneObject> object, float x, float seconds) {
  return LocalCoordinate(object, 0, x, seconds);
}

Tween LocalMoveY(Ref<SceneObject> object, float y, float seconds) {
  return LocalCoordinate(object, 1, y, seconds);
}

Tween LocalMoveZ(Ref<SceneObject> object, float z, float seconds) {
  return LocalCoordinate(object, 2, z, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds) {
  return Vector(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  // The angles are read inside the callback, so a turn that is delayed starts from the rotation
  // the object has by then.
  return Start(&*object, seconds, [=] {
    return TurnStep(object, &SceneObject::SetEulerAngles, object->EulerAngles(), degrees);
  });
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float seconds) {
  return Start(&*object, seconds, [=] {
    return TurnStep(object, &SceneObject::SetLocalEulerAngles, object->LocalEulerAngles(), degrees);
  });
}

Tween LookAt(Ref<SceneObject> object, Vec3 point, float seconds) {
  return Start(&*object, seconds, [=]() -> Step {
    // A point at the object's own position gives no direction to face. With no step the tween
    // still runs its time and completes, but turns nothing.
    if (SamePoint(point, object->Position())) return nullptr;
    return TurnStep(object, &SceneObject::SetEulerAngles, object->EulerAngles(),
                    ToEuler(LookRotation(point - object->Position())));
  });
}

Tween Jump(Ref<SceneObject> object, Vec3 position, float height, float seconds) {
  const auto begin = [=]() -> Step {
    return [=, from = object->Position()](float t) {
      // The added height is 0 at both ends and peaks halfway, where 4 * t * (1 - t) is 1. With a
      // height of 2 it is 1.5 at t = 0.25.
      object->SetPosition(glm::mix(from, position, t) + kUp * (4 * height * t * (1 - t)));
    };
  };
  return Start(&*object, seconds, begin).SetEase(Ease::kLinear);
}

Tween FollowPath(Ref<SceneObject> object, const std::vector<Vec3>& points, float speed) {
  // The route is laid out now, unlike the start values of the other tweens, so it begins where the
  // object stands at this call even if a delay is set.
  std::vector<Vec3> route{object->Position()};
  route.insert(route.end(), points.begin(), points.end());
  const Spline curve{std::move(route)};
  const auto begin = [=]() -> Step {
    return [=](float t) { object->SetPosition(curve.At(curve.Length() * t)); };
  };
  // A curve of 12 metres at speed 4 takes 3 seconds. A speed of 0 or less gives no duration, so
  // the first step goes straight to the end. Linear easing keeps the pace even.
  return Start(object, speed > 0 ? curve.Length() / speed : 0, begin).SetEase(Ease::kLinear);
}

}  // namespace Tweens
