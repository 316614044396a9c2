#pragma once

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <vector>

/// A list in order of insertion that knows its items by their hash codes alone: of two with the
/// same code only the first is ever stored, so it is not for items whose codes may collide. Items
/// are nullable, as pointers and delegates are, and a null one is ignored.
template <class T, class Hash = std::hash<T>>
class ArrayDictionary {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  std::vector<T> ToArray() const { return items_; }
  /// The list itself.
  std::vector<T>& GetList() { return items_; }

  bool ContainsKey(const T& t) const { return t && codes_.contains(Hash{}(t)); }

  void Add(const T& t) {
    if (t && codes_.insert(Hash{}(t)).second) items_.push_back(t);
  }

  void Remove(const T& t) {
    if (!ContainsKey(t)) return;
    codes_.erase(Hash{}(t));
    if (const auto found = std::ranges::find(items_, t); found != items_.end()) items_.erase(found);
  }

  /// Throws if `i` lies outside the list.
  void RemoveAt(int i) {
    if (!ContainsKey(items_.at(i))) return;
    codes_.erase(Hash{}(items_[i]));
    items_.erase(items_.begin() + i);
  }

  void Clear() {
    codes_.clear();
    items_.clear();
  }

 private:
  std::vector<T> items_;
  std::unordered_set<size_t> codes_;
};
