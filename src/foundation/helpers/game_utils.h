#pragma once

#include "foundation/pools/script_pool.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Label;
enum class SpriteLayerEnum;

/// Stateless helpers that the whole game shares.
namespace GameUtils {

// The scene. Those that change an object do nothing without one.

/// Puts `child` exactly where `parent` is, at scale 1, and switches it on or off.
void SetParent(Ref<SceneObject> child, Ref<SceneObject> parent, bool isShow = true);
/// Of `go` and all below it.
void SetLayer(Ref<SceneObject> go, int layer);
void SetLayer(Ref<SceneObject> tran, SpriteLayerEnum layer, bool children = false);
void SetTag(Ref<SceneObject> tran, const std::string& tag, bool children = false);
/// Gives `go` and all below it the layer of its parent.
void SetLayerFromParent(Ref<SceneObject> go);
/// A copy of `prefab` under `parent`, on the parent's layer.
Ref<SceneObject> AddChild(Ref<SceneObject> prefab, Ref<SceneObject> parent, Vec3 scale = Vec3{1},
                          Vec3 position = Vec3{0}, Vec3 angles = Vec3{0});
/// Depth first, beginning with `tran` itself.
Ref<SceneObject> FindChildByName(Ref<SceneObject> tran, std::string_view name);
/// Sorts the particles at and below `parent` just above its canvas.
void SetUIEffectLayer(Ref<SceneObject> parent, Ref<SceneObject> effect);
/// Tells the GameEffect of `go` under which path to return to the pool.
void SetGameEffect(const std::string& path, Ref<SceneObject> go);
/// Where the input axes point as the camera sees it: of length 1, or zero.
Vec3 OnGetJoyStickDirVector();

template <class T>
std::shared_ptr<T> OnGetIdleObject(const PoolArguments& objs = {}) {
  return ScriptPool<T>::GetIdleObject(objs);
}

/// A deep copy of a value.
template <std::copy_constructible T>
T Clone(const T& obj) {
  return obj;
}

// Distances, and angles in degrees.

/// On the ground plane.
float XOZDistance(Vec3 p1, Vec3 p2);
float YDistance(Vec3 p1, Vec3 p2);
float Distance(Vec3 p1, Vec3 p2);
float Distance(Vec2 p1, Vec2 p2);
/// Nearer than `dis`.
bool IsInFixedRange(Vec3 v1, Vec3 v2, int dis);
/// Clockwise as seen from above, in (0, 360].
float GetAngle_360(Vec3 from_, Vec3 to_);
/// That angle as one of the screen's four directions.
Vec3 GetAngleDirection(Vec3 from_, Vec3 to_);
/// The signed angle between `v1` and the way from `v1` to `v2`; `isYgnoreY` leaves out height.
float GetAngle(Vec3 v1, Vec3 v2, bool isYgnoreY);

// Lists and texts.

/// The values at `count` different places of `nums`; nothing if it has too few.
std::optional<std::vector<int>> GetRandom(std::vector<int> nums, int count);
/// The numbers of "1;2;3"; nothing for an empty text. Throws at a piece that is no integer.
std::optional<std::vector<int>> GetStringToList(std::string_view str);
/// Turns each backslash and n into a line feed.
std::string SetTextLinefeed(std::string_view rawStr);

// These give 0 for a text that does not parse.

uint8_t GetByteFromString(std::string_view str);
int8_t GetSbyteFromString(std::string_view str);
int16_t GetShortFromString(std::string_view str);
uint16_t GetUInt16FromString(std::string_view str);
int32_t GetIntFromString(std::string_view str);
uint32_t GetUIntFromString(std::string_view str);
uint32_t GetUInt32FromString(std::string_view str);
int64_t GetLongFromString(std::string_view str);
uint64_t GetUInt64FromString(std::string_view str);
float GetFloatFromString(std::string_view str);
double GetDoubleFromString(std::string_view str);
bool GetBoolFromString(std::string_view str);
char16_t GetCharFromString(std::string_view str);

// Times. "Java time" counts from the start of 1970, UTC.

/// A duration, taken apart.
struct TimeSpan {
  int hours = 0, minutes = 0, seconds = 0;
  friend bool operator==(TimeSpan, TimeSpan) = default;
};

/// That instant in the device's time zone.
std::tm GetTicksByJaveTime(int64_t milliseconds);
TimeSpan GetTimeSpanByJavaTime(uint32_t seconds);
/// A negative duration counts as none.
TimeSpan GetTimeSpanByJavaTime(int32_t seconds);
/// Long is "2024-03-09 07:05", short is "03-09-2024".
std::string GetTimeStringByJavaTime(uint64_t milliseconds, bool longOrShort = false);
/// Fills `format` with the last `showNum` of hours, minutes and seconds, of two digits each.
std::string GetTimeFormatString(int totalTime, std::string_view format = "{0}:{1}:{2}",
                                int showNum = 3);
/// Shows that text on a label.
void ConvertSceontToFormatString(Ref<Label> txt, int totaTime,
                                 std::string_view format = "{0}:{1}:{2}", int showNum = 3);

}  // namespace GameUtils
