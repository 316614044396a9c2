#include "engine/resources/asset_files.h"

#include "engine/core/faults.h"
#include "engine/resources/json.h"

#include <SDL.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using SdlBuffer = std::unique_ptr<char, void (*)(void*)>;

std::string LowerCase(std::string_view text) {
  std::string lower{text};
  SDL_strlwr(lower.data());
  return lower;
}

}  // namespace

std::string AssetFiles::DefaultFolder() {
  const SdlBuffer base{SDL_GetBasePath(), SDL_free};
  const fs::path executableFolder = base ? base.get() : "";
  const fs::path installed = executableFolder / "../share/breakcover/assets";
  const fs::path beside = executableFolder / "assets";
  std::error_code ignored;
  return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

void AssetFiles::Mount(const std::string& folder) {
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder}) {
      if (!entry.is_regular_file()) continue;
      const std::string name = entry.path().lexically_relative(folder).generic_string();
      byLowerCaseName_[LowerCase(name)] = {folder, name};
    }
  } catch (const fs::filesystem_error& error) {
    Faults::Report("{}: cannot list the assets: {}", folder, error.code().message());
  }
}

const std::string* AssetFiles::Find(std::string_view name) const {
  const auto found = byLowerCaseName_.find(LowerCase(name));
  return found == byLowerCaseName_.end() ? nullptr : &found->second.name;
}

ResourceFile AssetFiles::Read(const std::string& name) const {
  const std::string path = byLowerCaseName_.at(LowerCase(name)).folder + "/" + name;
  size_t size = 0;
  const SdlBuffer bytes{static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), SDL_free};
  if (!bytes) throw ContentError(fmt::format("{}: {}", name, SDL_GetError()));
  return {name, {bytes.get(), size}};
}
