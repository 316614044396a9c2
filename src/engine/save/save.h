#pragma once

#include <string>
#include <string_view>

/// The key-value store of the player's progress: one SQLite file. A write is visible at once, and
/// the writes of one frame reach the disk together or not at all. A key that was never written, or
/// that holds a value of another type, reads as the default.
namespace Save {

int GetInt(std::string_view key, int fallback);
bool GetBool(std::string_view key, bool fallback);
std::string GetString(std::string_view key, std::string_view fallback);

void SetInt(std::string_view key, int value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);

/// Reads the store from `file`, which is created if need be. One that is not a database is moved
/// aside. With an empty name the store lives in memory only.
void Open(const std::string& file);

/// For the frame loop: writes what is pending. If the disk refuses, it is tried again about once a
/// second, and that is said on stderr the first time only: a nearly full disk takes some writes
/// and refuses others.
void Commit();

/// The name under which a damaged file was kept when the store was opened; empty if none was.
const std::string& MovedAside();
/// Whether the file could not be read, or a write has failed, since the store was opened.
bool HasFailed();

/// A last try at what is pending.
void Close();

}  // namespace Save
