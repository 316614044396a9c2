#pragma once

#include "engine/core/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

class JsonValue;

/// Something loaded from a file and shared by all who ask for it: a model, a clip, a picture, a
/// sound. It lives until it is unloaded.
class Asset : public EngineObject {
 public:
  /// Its file, relative to the assets folder; empty for one that was made in memory.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string name) { fileName_ = std::move(name); }

 private:
  std::string fileName_;
};

/// A file as it is handed to a loader.
struct ResourceFile {
  std::string name;  ///< Relative to the assets folder, with its suffix.
  std::string bytes;

  JsonValue Json() const;
};

/// The unparsed contents of a ".json" or ".glsl" file.
class TextAsset : public Asset {
 public:
  static std::unique_ptr<TextAsset> Load(const ResourceFile& file);

  std::string text;
};

/// How the files of an assets folder are found.
enum class AssetListing {
  kFolder,  ///< By listing it, so that a file added to it needs no build step.
  kIndex,   ///< By the index that the build writes into it, as where it cannot be listed.
};

/// A load that answers in a later frame. A routine waits for it with `co_await`.
class LoadRequest {
 public:
  LoadRequest(std::string path, const std::type_info& type);

  bool IsDone() const;

  /// What was loaded, or nothing. Reading it early finishes the load at once.
  Ref<EngineObject> Result() const;

 private:
  std::string path_;
  const std::type_info* type_;
  long frame_;  ///< In which it was made.
};

/// Loads by resource path: a file's path inside the assets folder, without its suffix and in any
/// case, such as "effect/zidan3". A file is parsed once. A resource that is missing or malformed is
/// a fault, and loads as nothing.
namespace Resources {

/// Adds the files of `folder`, or only those inside its `subfolder`, in place of any that are
/// already known under the same paths.
void Mount(const std::string& folder, AssetListing listing = AssetListing::kFolder,
           std::string_view subfolder = "");

/// The bytes of a file named with its suffix, for a reader that keeps them itself. One that is
/// missing or cannot be read is a fault, and reads as nothing.
std::optional<ResourceFile> ReadFile(std::string_view fileName);

/// Throws std::exception if the file is malformed.
using Loader = std::function<std::unique_ptr<EngineObject>(const ResourceFile&)>;
void AddLoader(std::string suffix, const std::type_info& type, Loader loader);

/// Files that end in `suffix` load through `static std::unique_ptr<T> T::Load(const
/// ResourceFile&)`.
template <class T>
void AddLoader(std::string suffix) {
  AddLoader(std::move(suffix), typeid(T), &T::Load);
}

Ref<EngineObject> Load(std::string_view path, const std::type_info& type);

/// A template is loaded as a SceneObject. Without a type it is whatever the path names; where it
/// names several files, the one whose loader was added first.
template <class T = EngineObject>
Ref<T> Load(std::string_view path) {
  return static_cast<T*>(Load(path, typeid(T)).Get());
}

template <class T = EngineObject>
LoadRequest LoadAsync(std::string path) {
  return {std::move(path), typeid(T)};
}

/// Like Load, for one file of content that needs another: a failure is thrown as a ContentError at
/// the value that holds the path.
Ref<EngineObject> Require(const JsonValue& where, std::string_view path,
                          const std::type_info& type);

template <class T>
Ref<T> Require(const JsonValue& where, std::string_view path) {
  return static_cast<T*>(Require(where, path, typeid(T)).Get());
}

/// Frees a loaded resource; the next load reads its file again.
void Unload(Ref<EngineObject> resource);

void UnloadAll();

}  // namespace Resources
