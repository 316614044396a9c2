/*
 * Turns resource paths into shared objects. A path is resolved, by trying the registered suffixes
 * in order, to a file name and a format index, and that pair keys a table that owns the loaded
 * resource or keeps the text of its failure. Load reports a failure and gives null, while Require
 * throws it at the content that asked. Loaders may themselves call Require, so an unfinished entry
 * in the table is what reveals a cycle.
 */
#include "engine/resources/resources.h"

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/json.h"

#include <map>
#include <set>
#include <vector>

namespace Resources {
namespace {

/// One way of loading the files that end in a suffix.
struct Format {
  std::string suffix;
  const std::type_info* type;
  Loader loader;
};

/// A file, and the index of the format to load it in.
using Key = std::pair<std::string, size_t>;

/// What came of loading a file. While the load is running it has neither.
struct Outcome {
  std::unique_ptr<EngineObject> resource;
  std::string error;
};

AssetFiles files;
std::vector<Format> formats;
std::map<Key, Outcome> outcomes;
std::set<std::string> reportedErrors;  ///< A missing bullet must not be reported for every shot.

std::optional<Key> Locate(std::string_view path, const std::type_info& type) {
  for (size_t i = 0; i < formats.size(); ++i) {
    if (type != typeid(EngineObject) && type != *formats[i].type) continue;
    if (const std::string* name = files.Find(std::string{path} + formats[i].suffix)) {
      // The key holds the name that Find gave, not the path asked for, so spellings that resolve
      // to one file share one outcome.
      return Key{*name, i};
    }
  }
  return {};
}

std::string DescribeMissing(std::string_view path, const std::type_info& type) {
  for (const Format& format : formats) {
    if (type == *format.type) return fmt::format("there is no file {}{}", path, format.suffix);
  }
  return fmt::format("there is no resource {}", path);
}

const Outcome& LoadOnce(const Key& key) {
  // The entry goes in before the loader runs, so that a nested request for the same key finds it
  // empty instead of recursing forever. Map references stay valid while nested loads insert
  // others. A failure stays here too, and is not retried.
  const auto [entry, isNew] = outcomes.try_emplace(key);
  Outcome& outcome = entry->second;
  if (!isNew) return outcome;

  const auto& [name, format] = key;
  try {
    outcome.resource = formats[format].loader(files.Read(name));
    if (auto* asset = dynamic_cast<Asset*>(outcome.resource.get())) asset->SetFileName(name);
  } catch (const std::exception& error) {
    // A ContentError already names its file, which may be a nested one, so only other errors get
    // the name in front.
    const bool namesAFile = dynamic_cast<const ContentError*>(&error);
    outcome.error = namesAFile ? error.what() : fmt::format("{}: {}", name, error.what());
  }
  return outcome;
}

void ReportOnce(const std::string& error) {
  if (reportedErrors.insert(error).second) Faults::ReportText(error);
}

}  // namespace

void Mount(const std::string& folder, AssetListing listing, std::string_view subfolder) {
  files.Mount(folder, listing, subfolder);
}

std::optional<ResourceFile> ReadFile(std::string_view fileName) {
  const std::string* name = files.Find(fileName);
  if (!name) {
    ReportOnce(fmt::format("there is no file {}", fileName));
    return {};
  }
  try {
    return files.Read(*name);
  } catch (const ContentError& error) {
    ReportOnce(error.what());
    return {};
  }
}

void AddLoader(std::string suffix, const std::type_info& type, Loader loader) {
  formats.push_back({std::move(suffix), &type, std::move(loader)});
}

Ref<EngineObject> Load(std::string_view path, const std::type_info& type) {
  const std::optional<Key> key = Locate(path, type);
  if (!key) {
    ReportOnce(DescribeMissing(path, type));
    return nullptr;
  }
  const Outcome& outcome = LoadOnce(*key);
  if (!outcome.error.empty()) ReportOnce(outcome.error);
  return outcome.resource.get();
}

Ref<EngineObject> Require(const JsonValue& where, std::string_view path,
                          const std::type_info& type) {
  const std::optional<Key> key = Locate(path, type);
  if (!key) where.Fail(DescribeMissing(path, type));
  const Outcome& outcome = LoadOnce(*key);
  if (!outcome.error.empty()) throw ContentError(outcome.error);
  // With neither error nor resource, the load is still running further up the stack: if a requires
  // b and b requires a, the second request for a ends here. The throw fails b, and then a with the
  // same text.
  if (!outcome.resource) where.Fail(fmt::format("a cycle: {} includes itself", key->first));
  return outcome.resource.get();
}

void Unload(Ref<EngineObject> resource) {
  const EngineObject* target = resource.Get();
  if (!target) return;
  // Failed outcomes hold null and the target is not null, so they stay.
  std::erase_if(outcomes, [&](const auto& entry) { return entry.second.resource.get() == target; });
}

// Failures are forgotten too, so their files are tried again, but reportedErrors is kept and an
// identical error stays silent.
void UnloadAll() { outcomes.clear(); }

}  // namespace Resources

std::unique_ptr<TextAsset> TextAsset::Load(const ResourceFile& file) {
  auto asset = std::make_unique<TextAsset>();
  asset->text = file.bytes;
  return asset;
}

JsonValue ResourceFile::Json() const { return JsonValue::Parse(bytes, name); }

LoadRequest::LoadRequest(std::string path, const std::type_info& type)
    : path_(std::move(path)), type_(&type), frame_(Clock::FrameNumber()) {}

// No work happens while waiting: a request made in frame 10 is done in frame 11, and Result does
// the loading.
bool LoadRequest::IsDone() const { return Clock::FrameNumber() > frame_; }

Ref<EngineObject> LoadRequest::Result() const { return Resources::Load(path_, *type_); }
