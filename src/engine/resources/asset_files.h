#pragma once

#include "engine/resources/resources.h"

#include <string>
#include <string_view>
#include <unordered_map>

/// The files of the mounted folders, found by name in any case. Only what was listed when a folder
/// was mounted can be read, so no name leads out of the folders.
class AssetFiles {
 public:
  /// The assets folder that belongs to the running executable, built or installed.
  static std::string DefaultFolder();

  void Mount(const std::string& folder);

  /// The name of the file as it is spelled on disk, or null.
  const std::string* Find(std::string_view name) const;

  /// `name` must be one that Find gave. Throws a ContentError if the file cannot be read.
  ResourceFile Read(const std::string& name) const;

 private:
  /// Where a file lies.
  struct Location {
    std::string folder;
    std::string name;
  };

  std::unordered_map<std::string, Location> byLowerCaseName_;
};
