/*
 * Keeps a table from lower-case names to files, filled by Mount either from a walk through the
 * folder or from its index. Both ways store names relative to the mounted folder, with forward
 * slashes, so lookups do not depend on how a file was found. Find turns a name in any case into
 * the stored spelling, which Read then needs to open the file.
 */
#include "engine/resources/asset_files.h"

#include "engine/core/faults.h"
#include "engine/resources/json.h"

#include <SDL.h>

#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

using SdlBuffer = std::unique_ptr<char, void (*)(void*)>;

std::string LowerCase(std::string_view text) {
  std::string lower{text};
  SDL_strlwr(lower.data());
  return lower;
}

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> LoadFile(const std::string& path) {
  size_t size = 0;
  const SdlBuffer bytes{static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), SDL_free};
  // SDL's error text is still set at this point, and the callers put it in their messages.
  if (!bytes) return {};
  // The size is passed along, so zero bytes inside a file do not cut it short.
  return std::string{bytes.get(), size};
}

/// Whether the relative path `name` lies in `subfolder`; everything lies in "".
bool IsInside(std::string_view name, std::string_view subfolder) {
  // The slash must follow directly: "maps" holds "maps/a.json", but not "mapsold/a.json".
  return subfolder.empty() || (name.size() > subfolder.size() && name[subfolder.size()] == '/' &&
                               LowerCase(name.substr(0, subfolder.size())) == LowerCase(subfolder));
}

bool CanOpen(const std::string& path) {
  SDL_RWops* const file = SDL_RWFromFile(path.c_str(), "rb");
  if (file) SDL_RWclose(file);
  return file;
}

}  // namespace

std::string AssetFiles::DefaultFolder() {
  const SdlBuffer base{SDL_GetBasePath(), SDL_free};
  // If SDL cannot tell the base path, the folders are relative to the working directory.
  const std::string executableFolder = base ? base.get() : "";
  const std::string installed = executableFolder + "../share/breakcover/assets";
  const std::string beside = executableFolder + "assets";
  const auto indexed = [](const std::string& folder) { return CanOpen(folder + "/" + kIndexName); };
  // The index file marks a usable folder. The one beside the executable wins if both have it, and
  // is also the answer if neither does.
  return !indexed(beside) && indexed(installed) ? installed : beside;
}

AssetListing AssetFiles::DefaultListing() {
#ifdef __ANDROID__
  return AssetListing::kIndex;
#else
  const char* const fromIndex = SDL_getenv(kFromIndexVariable);
  return fromIndex && fromIndex == std::string_view{"1"} ? AssetListing::kIndex
                                                         : AssetListing::kFolder;
#endif
}

void AssetFiles::Mount(const std::string& folder, AssetListing listing,
                       std::string_view subfolder) {
  listing == AssetListing::kFolder ? List(folder, subfolder) : ReadIndex(folder, subfolder);
}

void AssetFiles::List(const std::string& folder, std::string_view subfolder) {
  // Both opening the folder and stepping through it can throw. Files added before the error stay
  // in the table.
  try {
    // The build's asset tree links the folders of the sources.
    const auto options = fs::directory_options::follow_directory_symlink;
    const fs::path root = fs::path{folder} / subfolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{root, options}) {
      if (entry.is_regular_file())
        Add(folder, entry.path().lexically_relative(folder).generic_string());
    }
  } catch (const fs::filesystem_error& error) {
    Faults::Report("{}: cannot list the assets: {}", folder, error.code().message());
  }
}

void AssetFiles::ReadIndex(const std::string& folder, std::string_view subfolder) {
  const std::string indexPath = folder + "/" + kIndexName;
  const std::optional<std::string> index = LoadFile(indexPath);
  if (!index)
    return Faults::Report("{}: cannot read the assets' index: {}", indexPath, SDL_GetError());

  // A last line without a newline ends at the text's size. For "a\nb" the names are at 0 to 1 and
  // 2 to 3, and the next start, 4, ends the loop.
  for (size_t start = 0, end = 0; start < index->size(); start = end + 1) {
    end = std::min(index->find('\n', start), index->size());
    const std::string name = index->substr(start, end - start);
    if (name.empty() || !IsInside(name, subfolder)) continue;
    if (CanOpen(folder + "/" + name)) {
      Add(folder, name);
    } else {
      Faults::Report("{}: named in {}, but missing: {}", name, indexPath, SDL_GetError());
    }
  }
}

void AssetFiles::Add(const std::string& folder, const std::string& name) {
  // A name that differs only in case replaces the earlier entry, so a folder mounted later
  // overrides files of those before it.
  byLowerCaseName_[LowerCase(name)] = {folder, name};
}

// The result points into the table, so mounting a replacement for that file changes the text
// behind it.
const std::string* AssetFiles::Find(std::string_view name) const {
  const auto found = byLowerCaseName_.find(LowerCase(name));
  return found == byLowerCaseName_.end() ? nullptr : &found->second.name;
}

ResourceFile AssetFiles::Read(const std::string& name) const {
  // The folder is looked up in any case, but the path uses `name` as given, which matters where
  // the file system tells cases apart. A name that was never added makes at() throw
  // std::out_of_range.
  const std::string path = byLowerCaseName_.at(LowerCase(name)).folder + "/" + name;
  std::optional<std::string> bytes = LoadFile(path);
  if (!bytes) throw ContentError(fmt::format("{}: {}", name, SDL_GetError()));
  return {name, std::move(*bytes)};
}
