#pragma once

#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"

#include <algorithm>
#include <list>
#include <optional>
#include <string>

/// An entry of an ObjectCache.
class ICache {
 public:
  virtual ~ICache() = default;

  /// A strong entry does not expire.
  virtual bool isStrong() const = 0;
  virtual const std::string& key() const = 0;
  /// Destroys what it holds.
  virtual void Destroy() = 0;
};

/// The one cache of parked entries of a class, oldest first, limited in size and in age.
template <std::derived_from<ICache> T>
class ObjectCache {
 public:
  static inline unsigned maxSize = 200;
  static inline float destroyDelay = 30;  ///< Seconds of game time.

  static int GetSize() { return static_cast<int>(Entries().size()); }
  static bool Has(const std::string& key) { return Find(key) != Entries().end(); }

  /// Takes out the oldest entry with this key.
  static std::optional<T> Get(const std::string& key) {
    const auto found = Find(key);
    if (found == Entries().end()) return std::nullopt;
    std::optional<T> data = std::move(found->data);
    Entries().erase(found);
    return data;
  }

  /// Parks `t`, and destroys the oldest entries if there are too many.
  static void Recycle(T t) {
    Entries().push_back({std::move(t), Clock::GameTime()});
    while (Entries().size() > maxSize) Remove(Entries().begin());
  }

  static void Clear(bool isClearStrong) {
    for (auto node = Entries().begin(); node != Entries().end();) {
      node = isClearStrong || !node->data.isStrong() ? Remove(node) : std::next(node);
    }
  }

 private:
  static constexpr int kFramesBetweenSweeps = 30;

  /// A parked object, and when it was parked.
  struct ObjectData {
    T data;
    double time;  ///< Game time at which it was parked.
  };
  using Node = typename std::list<ObjectData>::iterator;

  /// Their first use starts the sweeps.
  static std::list<ObjectData>& Entries() {
    static std::list<ObjectData> entries = [] {
      Tick::AddUpdate(&Update);
      return std::list<ObjectData>{};
    }();
    return entries;
  }

  static Node Find(const std::string& key) {
    return std::find_if(Entries().begin(), Entries().end(),
                        [&](const ObjectData& entry) { return entry.data.key() == key; });
  }

  static Node Remove(Node node) {
    node->data.Destroy();
    return Entries().erase(node);
  }

  static void Update() {
    static int frames = 0;
    if (++frames < kFramesBetweenSweeps) return;
    frames = 0;
    auto node = Entries().begin();
    while (node != Entries().end() && Clock::GameTime() - node->time > destroyDelay) {
      node = node->data.isStrong() ? std::next(node) : Remove(node);
    }
  }
};
