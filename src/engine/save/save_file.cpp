#include "engine/save/save_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

/// Long enough to outlast another program's look at the file, short enough not to be felt.
constexpr int kLockWaitMilliseconds = 100;
/// The log is folded into the file at this length, and cut back to it: by default it would grow to
/// 4 MB, which a nearly full disk may not have for a store of a few pages.
constexpr int kLogPages = 8;
constexpr int kPageBytes = 4096;  // SQLite's default

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

std::string UriOf(const std::string& path, SaveFile::Access access) {
  std::string uri = "file:";
  for (const char c : path) {
    const bool isSpecial = c == '%' || c == '?' || c == '#' || c == '/';
    uri += isSpecial ? fmt::format("%{:02X}", c) : std::string{c};
  }
  if (access == SaveFile::Access::kReadOnly) uri += "?mode=ro&vfs=unix-none";
  if (access == SaveFile::Access::kFrozen) uri += "?mode=ro&immutable=1";
  return uri;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

}  // namespace

SaveFile::SaveFile(const std::string& path, Access access) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(UriOf(path, access).c_str(), &database,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
  database_.reset(database);
  Check(result);
  sqlite3_busy_timeout(database, kLockWaitMilliseconds);

  if (access == Access::kReadWrite) {
    // SQLite would open the file for reading alone, and give its log the file's own mode, which
    // would keep it read-only once the file no longer is.
    if (sqlite3_db_readonly(database, "main") == 1) throw SaveError("the file is read-only", false);
    Execute(fmt::format("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                        "PRAGMA wal_autocheckpoint={}; PRAGMA journal_size_limit={};"
                        "CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, value)",
                        kLogPages, kLogPages * kPageBytes)
                .c_str());
  } else {
    // This keeps the log's index in memory instead of in a file.
    Execute("PRAGMA locking_mode=EXCLUSIVE");
  }
}

SaveValues SaveFile::ReadAll() {
  sqlite3_stmt* row = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), "SELECT key, value FROM save", -1, &row, nullptr));
  const Statement owner{row, sqlite3_finalize};

  SaveValues values;
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_INTEGER) values[TextAt(row, 0)] = int64_t{sqlite3_column_int64(row, 1)};
    if (type == SQLITE_TEXT) values[TextAt(row, 0)] = TextAt(row, 1);
  }
  return values;
}

void SaveFile::Write(const SaveValues& values) {
  sqlite3_stmt* insert = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), "REPLACE INTO save(key, value) VALUES(?, ?)", -1,
                           &insert, nullptr));
  const Statement owner{insert, sqlite3_finalize};

  // After an error the owner drops the connection, which rolls the transaction back.
  Execute("BEGIN IMMEDIATE");
  for (const auto& [key, value] : values) {
    const auto* text = std::get_if<std::string>(&value);
    Check(BindText(insert, 1, key));
    Check(text ? BindText(insert, 2, *text)
               : sqlite3_bind_int64(insert, 2, std::get<int64_t>(value)));
    Check(sqlite3_step(insert));
    sqlite3_reset(insert);
  }
  Execute("COMMIT");
}

void SaveFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int SaveFile::Check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  // Our statements are fixed, so a plain error means that the table is not ours.
  const bool isDamage =
      result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
  throw SaveError(sqlite3_errmsg(database_.get()), isDamage);
}
