#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

using SaveValue = std::variant<int64_t, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

/// A store that cannot be read or written.
struct SaveError : std::runtime_error {
  SaveError(const std::string& text, bool isDamage) : runtime_error(text), isDamage(isDamage) {}

  bool isDamage;  ///< The file is at fault, not the disk or somebody's lock on it.
};

/// A connection to the SQLite file of the save store. Everything throws SaveError.
class SaveFile {
 public:
  /// How far the file may be touched.
  enum class Access {
    kReadWrite,
    /// Reads the file and its log without writing a byte, as a full disk demands.
    kReadOnly,
    /// Reads the file alone, for a read-only folder in which no log can be opened.
    kFrozen,
  };

  SaveFile(const std::string& path, Access access);

  /// The rows that hold an integer or a text.
  SaveValues ReadAll();

  /// All of them or none.
  void Write(const SaveValues& values);

 private:
  void Execute(const char* sql);
  /// Passes on a result code that is no error.
  int Check(int result);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};
