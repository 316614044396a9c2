#pragma once

#include "engine/resources/resources.h"

#include <string>
#include <string_view>
#include <unordered_map>

/// The files of the mounted folders, found by name in any case. Only what was listed or indexed
/// when a folder was mounted can be read, so no name leads out of the folders. Every read goes
/// through SDL's file API, which on a phone reads from the package.
class AssetFiles {
 public:
  /// The index that the build writes into the asset tree: one path a line, relative to it.
  static constexpr const char* kIndexName = "index.txt";
  /// Set to 1, this makes a desktop find its assets by the index alone, as a phone does.
  static constexpr const char* kFromIndexVariable = "BREAKCOVER_ASSETS_FROM_INDEX";

  /// The assets folder that belongs to the running executable, built or installed.
  static std::string DefaultFolder();
  /// How the folder is to be found on this platform: a phone cannot list its package.
  static AssetListing DefaultListing();

  /// A file that the index names and that cannot be opened is a fault that names it, and is left
  /// out. With `subfolder`, only the files inside it are added.
  void Mount(const std::string& folder, AssetListing listing, std::string_view subfolder = "");

  /// The name of the file as it is spelled on disk, or null.
  const std::string* Find(std::string_view name) const;

  /// `name` must be one that Find gave. Throws a ContentError if the file cannot be read.
  ResourceFile Read(const std::string& name) const;

 private:
  void List(const std::string& folder, std::string_view subfolder);
  void ReadIndex(const std::string& folder, std::string_view subfolder);
  void Add(const std::string& folder, const std::string& name);

  /// Where a file lies.
  struct Location {
    std::string folder;
    std::string name;
  };

  std::unordered_map<std::string, Location> byLowerCaseName_;
};
