#include "engine/save/save.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/save/save_file.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace Save {
namespace {

constexpr double kRetrySeconds = 1;

/// The values in memory, and the file that they are written to.
struct Store {
  std::string path;  ///< Empty if nothing is to be written.
  std::optional<SaveFile> file;
  SaveValues values;
  SaveValues pending;
  std::optional<double> retryTime;  ///< Set for as long as the disk refuses.
  std::string movedAside;           ///< Where a damaged file went.
  bool hasFailed = false;
} store;

/// The player should hear of these, but the game is not at fault.
void Tell(const std::string& message) { Log::Print(Log::Level::kError, message); }

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

/// Returns whether the way is clear for a new file.
bool MoveAside(const std::string& path, const SaveError& damage) {
  std::string aside = path + ".damaged";
  for (int n = 2; Exists(aside); ++n) aside = fmt::format("{}.damaged{}", path, n);

  std::error_code error;
  fs::rename(path, aside, error);
  if (error) return false;
  for (const char* companion : {"-wal", "-shm"})
    fs::rename(path + companion, aside + companion, error);
  Tell(fmt::format("The save is damaged ({}). It was moved to {}; starting afresh.", damage.what(),
                   aside));
  store.movedAside = aside;
  return true;
}

/// Returns whether what the file holds is now known, so that it is safe to write to it.
bool Read(const std::string& path) {
  using enum SaveFile::Access;
  std::string problem;
  for (const SaveFile::Access access : {kReadWrite, kReadOnly, kFrozen}) {
    try {
      SaveFile file{path, access};
      store.values = file.ReadAll();
      if (access == kReadWrite) store.file = std::move(file);
      return true;
    } catch (const SaveError& error) {
      std::error_code missing;
      if (fs::file_size(path, missing) == 0 || !Exists(path)) return true;  // Nothing to lose.
      if (error.isDamage && access == kReadWrite && MoveAside(path, error)) return true;
      problem = error.what();
    }
  }
  Tell(fmt::format("Cannot read {} ({}), so cannot save either.", path, problem));
  store.hasFailed = true;
  return false;
}

void WritePending() {
  if (store.pending.empty() || store.path.empty()) return;
  try {
    if (!store.file) store.file.emplace(store.path, SaveFile::Access::kReadWrite);
    store.file->Write(store.pending);
    store.pending.clear();
    store.retryTime.reset();
  } catch (const SaveError& error) {
    if (!std::exchange(store.hasFailed, true)) {
      Tell(fmt::format("Cannot save to {}: {}. Trying again every second.", store.path,
                       error.what()));
    }
    store.file.reset();
    store.retryTime = Clock::RealTime() + kRetrySeconds;
  }
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = store.values.find(key);
  return found == store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, const SaveValue& value) {
  store.values[std::string{key}] = store.pending[std::string{key}] = value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int64_t* value = Find<int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

bool GetBool(std::string_view key, bool fallback) {
  const int value = GetInt(key, fallback);
  return value == 0 || value == 1 ? value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string{fallback};
}

void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void SetBool(std::string_view key, bool value) { SetInt(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string{value}); }

void Open(const std::string& file) {
  Close();
  if (!file.empty() && Read(file)) store.path = file;
}

void Commit() {
  if (!store.retryTime || Clock::RealTime() >= *store.retryTime) WritePending();
}

const std::string& MovedAside() { return store.movedAside; }

bool HasFailed() { return store.hasFailed; }

void Close() {
  WritePending();
  store = {};
}

}  // namespace Save
