/*
 * Writes one text line for each new frame, with a hash that takes in the player and then three
 * lists of combatants. The hash starts afresh every time, so a line depends on that frame's state
 * alone. It is sensitive to order, so the same figures listed differently change it.
 */
#include "playtest/state_trace.h"

#include "engine/core/clock.h"

#include <bit>
#include <stdexcept>

namespace {

/// FNV-1a, over 32-bit words.
class Hash {
 public:
  void Add(uint32_t word) {
    constexpr uint64_t kPrime = 0x100000001b3;
    value_ = (value_ ^ word) * kPrime;
  }
  // Takes the bits, not the value, so 0.0 and -0.0 count as different.
  void Add(float number) { Add(std::bit_cast<uint32_t>(number)); }
  void Add(const Figure& figure) {
    const Vec3 position = figure.Position();
    const Quat rotation = figure.Object()->Rotation();
    for (const float number :
         {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z}) {
      Add(number);
    }
    Add(static_cast<uint32_t>(figure.hp));
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace

StateTrace::StateTrace(const std::string& file)
    : file_(std::fopen(file.c_str(), "w"), &std::fclose) {
  if (!file_) throw std::runtime_error("cannot write the trace to " + file);
}

void StateTrace::Record(int level, const SceneData& scene) {
  const long frame = Clock::FrameNumber();
  // The first call in a frame decides its line; what changes later in that frame is not recorded.
  if (frame == lastFrame_) return;
  lastFrame_ = frame;
  Hash hash;
  hash.Add(*scene.player);
  for (const auto* list : {&scene.jiangShiList, &scene.jingChaList, &scene.pingMinList}) {
    for (const Ref<BaseData> combatant : *list) {
      // An empty reference adds nothing, so the hash does not mark the gap.
      if (combatant) hash.Add(*combatant);
    }
  }
  const Vec3 at = scene.player->Position();
  fmt::print(file_.get(), "level={} frame={} player={:a},{:a},{:a} hash={:016x}\n", level, frame,
             at.x, at.y, at.z, hash.Value());
}
