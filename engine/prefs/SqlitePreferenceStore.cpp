#include "engine/prefs/SqlitePreferenceStore.h"

#include "engine/core/Log.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Value of the `type` column.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Stored in PRAGMA user_version; the literal in kCreateSchema must match.
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema = "BEGIN IMMEDIATE;"
                                      "CREATE TABLE IF NOT EXISTS prefs("
                                      "  key TEXT PRIMARY KEY NOT NULL,"
                                      "  type INTEGER NOT NULL,"
                                      "  ivalue INTEGER,"
                                      "  fvalue REAL,"
                                      "  svalue TEXT"
                                      ") WITHOUT ROWID;"
                                      "PRAGMA user_version = 1;"
                                      "COMMIT;";

struct Column {
    std::string_view name;
    std::string_view type;
    bool primaryKey;
};
constexpr std::array<Column, 5> kColumns{{
    {"key", "TEXT", true},
    {"type", "INTEGER", false},
    {"ivalue", "INTEGER", false},
    {"fvalue", "REAL", false},
    {"svalue", "TEXT", false},
}};

// A locked file may be held by a second game instance finishing a write; wait that long for it.
constexpr int kBusyTimeoutMs = 1000;

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// Resets a cached statement when the call using it is done, so no read transaction stays open.
class Use {
public:
    explicit Use(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

// A null data pointer would bind SQL NULL instead of an empty string.
int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Why a profile could not be opened for writing.
//   File: its contents are the problem (not a database, damaged, foreign or newer schema), so
//         moving it aside and starting over helps.
//   ReadOnly: the file is there but cannot be written (the file or its folder is read-only);
//         it may be perfectly healthy, so it is read as it is and never moved.
//   Environment: anything else (locks, a full disk, a path that cannot hold a file).
enum class Fault { File, ReadOnly, Environment };
struct Failure {
    Fault fault = Fault::Environment;
    std::string reason;
    int code = SQLITE_ERROR; // the SQLite result behind it
};

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

Failure sqliteFailure(sqlite3* db, int rc, const std::string& path) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return {Fault::File, std::move(reason), rc};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        // An existing file we may not open or write; without a file this is the folder's fault.
        return {isRegularFile(path) ? Fault::ReadOnly : Fault::Environment, std::move(reason), rc};
    default:
        return {Fault::Environment, std::move(reason), rc};
    }
}

// While reading a file to check it, a plain SQL error ("unsupported file format") comes from
// what the file holds; locks, I/O and memory have codes of their own.
Failure checkFailure(sqlite3* db, int rc, const std::string& path) {
    if ((rc & 0xff) == SQLITE_ERROR) return {Fault::File, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc};
    return sqliteFailure(db, rc, path);
}

// A first look that needs no SQLite, which would otherwise reset the -shm of a file it then
// rejects: anything non-empty that lacks the SQLite header is not a database.
std::optional<Failure> checkHeader(const std::string& path) {
    if (!isRegularFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 100> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) return std::nullopt; // empty or unreadable: SQLite decides
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    if (got < 16 || std::string_view(reinterpret_cast<const char*>(header.data()), 16) != kMagic)
        return Failure{Fault::File, "file is not a database"};
    // The schema format number (big-endian at 44) is 1 to 4, or 0 for a database with no schema.
    if (got == header.size()) {
        const unsigned format = header[44] << 24 | header[45] << 16 | header[46] << 8 | header[47];
        if (format > 4) return Failure{Fault::File, fmt::format("unsupported schema format {}", format)};
    }
    return std::nullopt;
}

std::optional<Failure> checkIntegrity(sqlite3* db, const std::string& path) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &raw, nullptr);
    StmtPtr stmt(raw);
    if (rc != SQLITE_OK) return checkFailure(db, rc, path);
    rc = sqlite3_step(raw);
    if (rc != SQLITE_ROW) return checkFailure(db, rc, path);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    std::string_view result = text ? text : "";
    if (result != "ok") {
        // The report is multi-line ("*** in database main ***\nPage 2: ..."); keep the log to one line.
        std::string detail(result);
        if (detail.starts_with("*** in database main ***")) detail.erase(0, 24);
        for (char& c : detail)
            if (c == '\n' || c == '\r') c = ' ';
        const auto first = detail.find_first_not_of(' ');
        return Failure{Fault::File,
                       "integrity check failed:" + (first == std::string::npos ? std::string(" ?") : " " + detail.substr(first))};
    }
    return std::nullopt;
}

// Returns whether the schema still has to be created (a new or empty database).
std::optional<Failure> checkSchema(sqlite3* db, const std::string& path, bool& needsCreate) {
    needsCreate = false;
    sqlite3_stmt* raw = nullptr;

    int rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &raw, nullptr);
    StmtPtr versionStmt(raw);
    if (rc != SQLITE_OK || (rc = sqlite3_step(raw)) != SQLITE_ROW) return checkFailure(db, rc, path);
    const int version = sqlite3_column_int(raw, 0);

    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                            -1, &raw, nullptr);
    StmtPtr tablesStmt(raw);
    if (rc != SQLITE_OK) return checkFailure(db, rc, path);
    int tables = 0;
    bool hasPrefs = false;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        ++tables;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        hasPrefs = hasPrefs || (name && std::string_view(name) == "prefs");
    }
    if (rc != SQLITE_DONE) return checkFailure(db, rc, path);

    if (tables == 0 && version == 0) {
        needsCreate = true;
        return std::nullopt;
    }
    if (version > kSchemaVersion) return Failure{Fault::File, fmt::format("written by a newer version (schema {})", version)};
    if (version != kSchemaVersion || !hasPrefs || tables != 1)
        return Failure{Fault::File, fmt::format("not a profile database (schema {}, {} tables)", version, tables)};

    rc = sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &raw, nullptr);
    StmtPtr columnsStmt(raw);
    if (rc != SQLITE_OK) return checkFailure(db, rc, path);
    std::size_t n = 0;
    bool matches = true;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const bool pk = sqlite3_column_int(raw, 2) != 0;
        if (n >= kColumns.size() || !name || !type || kColumns[n].name != name || kColumns[n].type != type ||
            kColumns[n].primaryKey != pk)
            matches = false;
        ++n;
    }
    if (rc != SQLITE_DONE) return checkFailure(db, rc, path);
    if (!matches || n != kColumns.size()) return Failure{Fault::File, "the prefs table has unexpected columns"};
    return std::nullopt;
}

std::optional<Failure> exec(sqlite3* db, const char* sql, const std::string& path) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc, path);
    return std::nullopt;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

bool pathExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames from -> to, failing with file_exists rather than replacing `to`.
std::error_code moveNoReplace(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return {};
        const int err = errno;
        ::unlink(to.c_str()); // drop the second name again; the data stays under `from`
        return {err, std::generic_category()};
    }
    const int err = errno;
    if (err == EEXIST) return std::make_error_code(std::errc::file_exists);
    // Filesystems without hard links: check, then rename.
    if (err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK || err == EXDEV) {
        if (pathExists(to)) return std::make_error_code(std::errc::file_exists);
        std::error_code ec;
        fs::rename(from, to, ec);
        return ec;
    }
    return {err, std::generic_category()};
}

constexpr std::array<std::string_view, 3> kSiblings{"-wal", "-shm", "-journal"};

// Moves path and its journal files to "<path>.corrupt-<stamp>[-n]". Returns the new path, or
// nullopt with `error` set.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    const std::string stamp = utcStamp();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string target = path + ".corrupt-" + stamp + (attempt ? fmt::format("-{}", attempt) : "");
        bool taken = pathExists(target);
        for (auto suffix : kSiblings) taken = taken || pathExists(target + std::string(suffix));
        if (taken) continue;

        if (std::error_code ec = moveNoReplace(path, target)) {
            if (ec == std::errc::file_exists) continue;
            error = ec.message();
            return std::nullopt;
        }
        for (auto suffix : kSiblings) {
            const std::string from = path + std::string(suffix);
            if (!pathExists(from)) continue;
            // A stale -wal left next to a fresh database would be replayed into it, so stop here.
            if (std::error_code ec = moveNoReplace(from, target + std::string(suffix))) {
                error = fmt::format("moved the database to {} but not its {} file: {}", target, suffix, ec.message());
                return std::nullopt;
            }
        }
        return target;
    }
    error = "no free name to move it to";
    return std::nullopt;
}

} // namespace

struct SqlitePreferenceStore::Connection {
    DbPtr db;
    StmtPtr get;
    StmtPtr set;
    StmtPtr has;
    StmtPtr remove;
    StmtPtr removeAll;
};

namespace {

struct Opened {
    std::unique_ptr<SqlitePreferenceStore::Connection> connection;
    Failure failure;
};

Opened fail(Failure failure) { return {nullptr, std::move(failure)}; }

// ReadOnly opens through the file's locks like any reader; Immutable also reads a file whose
// folder cannot hold the lock files, trusting that nobody writes it meanwhile.
enum class Access { ReadWrite, ReadOnly, Immutable };

// A "file:" URI naming path, for opening with URI parameters.
std::string fileUri(const std::string& path, std::string_view query) {
    std::error_code ec;
    const std::string absolute = fs::absolute(path, ec).string();
    std::string uri = "file://";
    for (const unsigned char c : ec ? path : absolute) {
        if (c == '?' || c == '#' || c == '%' || c < 0x21 || c >= 0x7f)
            uri += fmt::format("%{:02X}", c);
        else
            uri += static_cast<char>(c);
    }
    return uri + "?" + std::string(query);
}

Opened openConnection(const std::string& path, Access access) {
    if (auto failure = checkHeader(path)) return fail(std::move(*failure));

    const bool writable = access == Access::ReadWrite;
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                               : SQLITE_OPEN_READONLY | (access == Access::Immutable ? SQLITE_OPEN_URI : 0);
    const std::string name = access == Access::Immutable ? fileUri(path, "immutable=1") : path;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    auto connection = std::make_unique<SqlitePreferenceStore::Connection>();
    connection->db.reset(raw); // sqlite hands back a handle even when the open fails
    if (rc != SQLITE_OK) return fail(sqliteFailure(raw, rc, path));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Closing would checkpoint a -wal into the main file and delete it; not before the file is ours.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (writable && sqlite3_db_readonly(raw, "main") == 1)
        return fail({isRegularFile(path) ? Fault::ReadOnly : Fault::Environment, "the file is read-only", SQLITE_READONLY});

    // Only read until the file is known to be ours, so a rejected file is moved aside unchanged.
    if (auto failure = checkIntegrity(raw, path)) return fail(std::move(*failure));
    bool needsCreate = false;
    if (auto failure = checkSchema(raw, path, needsCreate)) return fail(std::move(*failure));

    const auto prepare = [&](StmtPtr& out, const char* sql) {
        sqlite3_stmt* s = nullptr;
        const int prc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        return prc;
    };
    if (!writable) {
        if (needsCreate) return fail({Fault::Environment, "the file holds no profile yet", SQLITE_READONLY});
        for (auto [out, sql] : {std::pair{&connection->get, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1"},
                                std::pair{&connection->has, "SELECT 1 FROM prefs WHERE key = ?1"}})
            if ((rc = prepare(*out, sql)) != SQLITE_OK) return fail(sqliteFailure(raw, rc, path));
        return {std::move(connection), {}};
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(raw, "PRAGMA journal_mode = WAL", -1, &stmt, nullptr);
    StmtPtr journal(stmt);
    if (rc != SQLITE_OK || (rc = sqlite3_step(stmt)) != SQLITE_ROW) return fail(sqliteFailure(raw, rc, path));
    const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!mode || std::string_view(mode) != "wal")
        log::warn("preferences: {} cannot use WAL journaling, staying in '{}' mode", path, mode ? mode : "?");
    journal.reset();

    if (auto failure = exec(raw, "PRAGMA synchronous = FULL", path)) return fail(std::move(*failure));
    if (needsCreate) {
        if (auto failure = exec(raw, kCreateSchema, path)) {
            sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(std::move(*failure));
        }
    }

    for (auto [out, sql] : {
             std::pair{&connection->get, "SELECT type, ivalue, fvalue, svalue FROM prefs WHERE key = ?1"},
             std::pair{&connection->set,
                       "INSERT OR REPLACE INTO prefs(key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, ?3, ?4, ?5)"},
             std::pair{&connection->has, "SELECT 1 FROM prefs WHERE key = ?1"},
             std::pair{&connection->remove, "DELETE FROM prefs WHERE key = ?1"},
             std::pair{&connection->removeAll, "DELETE FROM prefs"},
         }) {
        if ((rc = prepare(*out, sql)) != SQLITE_OK) return fail(sqliteFailure(raw, rc, path));
    }
    return {std::move(connection), {}};
}

// What the player is told when saving fails with this SQLite result.
std::string problemFor(int rc) {
    switch (rc & 0xff) {
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "the profile is in use by another program";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "the profile cannot be written";
    default:
        return fmt::format("the profile cannot be written ({})", sqlite3_errstr(rc));
    }
}

bool canWrite(const std::string& path) { return ::access(path.c_str(), W_OK) == 0; }

// Reads the row for key, or returns false when there is none (or the read failed, logged).
template <class F> bool readRow(sqlite3* db, sqlite3_stmt* get, const std::string& path, std::string_view key, F&& onRow) {
    Use use(get);
    int rc = bindText(get, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(get);
    if (rc == SQLITE_ROW) {
        onRow(static_cast<Kind>(sqlite3_column_int(get, 0)), get);
        return true;
    }
    if (rc != SQLITE_DONE) log::error("preferences: cannot read '{}' from {}: {}", key, path, sqlite3_errmsg(db));
    return false;
}

} // namespace

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::open(const std::string& path) {
    const auto inMemory = [](const std::string& what, std::string problem) {
        log::error("preferences: {}; keeping preferences in memory for this run, changes will not be saved", what);
        return makeMemoryPreferenceStore(std::move(problem));
    };
    const auto wrap = [&](std::unique_ptr<Connection> connection, std::string readOnly) {
        return std::unique_ptr<PreferenceStore>(new SqlitePreferenceStore(path, std::move(connection), std::move(readOnly)));
    };

    if (path.empty()) return inMemory("no profile path given", "no profile file was given");
    if (path.find('\0') != std::string::npos)
        return inMemory("the profile path contains a NUL byte", "the profile path is not a valid file name");

    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        if (ec)
            return inMemory(fmt::format("cannot create directory {} for profile {}: {}", parent.string(), path, ec.message()),
                            fmt::format("its folder {} cannot be made", parent.string()));
    }
    std::error_code ec;
    if (fs::is_directory(path, ec))
        return inMemory(fmt::format("profile path {} is a directory", path),
                        fmt::format("there is a folder at {}, where the profile file belongs", path));

    Opened first = openConnection(path, Access::ReadWrite);
    if (first.connection) return wrap(std::move(first.connection), {});

    if (first.failure.fault == Fault::ReadOnly) {
        // Read what can be read; a healthy file is never moved aside.
        Opened reader = openConnection(path, Access::ReadOnly);
        if (!reader.connection && reader.failure.fault != Fault::File) reader = openConnection(path, Access::Immutable);
        if (reader.connection) {
            std::string why = canWrite(path) ? "the profile's folder is read-only" : "the profile file is read-only";
            log::warn("preferences: profile {} cannot be written ({}); reading it as it is, changes will not be saved", path,
                      first.failure.reason);
            return wrap(std::move(reader.connection), std::move(why));
        }
        if (reader.failure.fault != Fault::File)
            return inMemory(fmt::format("cannot open profile {} ({})", path, reader.failure.reason),
                            problemFor(reader.failure.code));
        first.failure = std::move(reader.failure);
    }
    if (first.failure.fault != Fault::File)
        return inMemory(fmt::format("cannot open profile {} ({})", path, first.failure.reason), problemFor(first.failure.code));

    std::string moveError;
    const auto aside = moveAside(path, moveError);
    if (!aside)
        return inMemory(
            fmt::format("profile {} is unusable ({}) and could not be moved aside ({})", path, first.failure.reason, moveError),
            "the profile is damaged and cannot be replaced");

    Opened fresh = openConnection(path, Access::ReadWrite);
    if (!fresh.connection)
        return inMemory(
            fmt::format("profile {} was unusable ({}) and was moved to {}, but a fresh profile could not be created ({})", path,
                        first.failure.reason, *aside, fresh.failure.reason),
            problemFor(fresh.failure.code));
    log::warn("preferences: profile {} was unusable ({}); moved it to {} and started a fresh profile", path, first.failure.reason,
              *aside);
    return wrap(std::move(fresh.connection), {});
}

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection, std::string readOnly)
    : path_(std::move(path)), db_(std::move(connection)), readOnly_(!readOnly.empty()), problem_(std::move(readOnly)) {}

// Connection's members go in reverse order: statements are finalized before the handle closes.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

const std::optional<SqlitePreferenceStore::Value>* SqlitePreferenceStore::unsaved(std::string_view key) const {
    static const std::optional<Value> kCleared;
    if (auto it = pending_.find(key); it != pending_.end()) return &it->second;
    return clearAll_ ? &kCleared : nullptr;
}

template <class T> T SqlitePreferenceStore::unsavedAs(const std::optional<Value>& value) {
    if (!value) return T{};
    const T* v = std::get_if<T>(&*value);
    return v ? *v : T{};
}

int SqlitePreferenceStore::getInt(std::string_view key) const {
    if (const auto* u = unsaved(key)) return unsavedAs<int>(*u);
    int result = 0;
    readRow(db_->db.get(), db_->get.get(), path_, key, [&](Kind kind, sqlite3_stmt* row) {
        if (kind != Kind::Int) return;
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        // Out of range only if the file was edited by hand.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            result = static_cast<int>(value);
    });
    return result;
}

float SqlitePreferenceStore::getFloat(std::string_view key) const {
    if (const auto* u = unsaved(key)) return unsavedAs<float>(*u);
    float result = 0.0f;
    readRow(db_->db.get(), db_->get.get(), path_, key, [&](Kind kind, sqlite3_stmt* row) {
        if (kind != Kind::Float) return;
        // SQLite stores NaN as NULL.
        result = sqlite3_column_type(row, 2) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                            : static_cast<float>(sqlite3_column_double(row, 2));
    });
    return result;
}

std::string SqlitePreferenceStore::getString(std::string_view key) const {
    if (const auto* u = unsaved(key)) return unsavedAs<std::string>(*u);
    std::string result;
    readRow(db_->db.get(), db_->get.get(), path_, key, [&](Kind kind, sqlite3_stmt* row) {
        if (kind != Kind::String) return;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
        if (text) result.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 3)));
    });
    return result;
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const {
    if (const auto* u = unsaved(key)) return u->has_value();
    Use use(db_->has.get());
    int rc = bindText(*use, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(*use);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) log::error("preferences: cannot read '{}' from {}: {}", key, path_, sqlite3_errmsg(db_->db.get()));
    return false;
}

bool SqlitePreferenceStore::setInt(std::string_view key, int value) { return put(key, Value(value)); }
bool SqlitePreferenceStore::setFloat(std::string_view key, float value) { return put(key, Value(value)); }
bool SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    return put(key, Value(std::string(value)));
}
bool SqlitePreferenceStore::deleteKey(std::string_view key) { return put(key, std::nullopt); }

std::vector<PreferenceEntry> SqlitePreferenceStore::entries() const {
    std::map<std::string, PreferenceValue, std::less<>> all;
    if (!clearAll_) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db_->db.get(), "SELECT key, type FROM prefs", -1, &raw, nullptr);
        StmtPtr keys(raw);
        if (rc != SQLITE_OK) log::error("preferences: cannot list the keys of {}: {}", path_, sqlite3_errmsg(db_->db.get()));
        // The getters read each row the way the game does (ranges, the run's unsaved writes).
        while (rc == SQLITE_OK && sqlite3_step(raw) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            if (!text) continue;
            const std::string key(text, static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
            switch (static_cast<Kind>(sqlite3_column_int(raw, 1))) {
            case Kind::Int:
                all[key] = getInt(key);
                break;
            case Kind::Float:
                all[key] = getFloat(key);
                break;
            case Kind::String:
                all[key] = getString(key);
                break;
            }
        }
    }
    for (const auto& [key, value] : pending_) {
        if (value)
            all[key] = *value;
        else if (auto it = all.find(key); it != all.end())
            all.erase(it);
    }
    std::vector<PreferenceEntry> out;
    for (auto& [key, value] : all) out.push_back({key, std::move(value)});
    return out;
}

bool SqlitePreferenceStore::deleteAll() {
    pending_.clear();
    clearAll_ = true;
    return save();
}

bool SqlitePreferenceStore::batch(const std::function<void()>& writes) {
    ++batchDepth_;
    writes();
    --batchDepth_;
    return save();
}

bool SqlitePreferenceStore::put(std::string_view key, std::optional<Value> value) {
    // Writing what the file already holds changes nothing, so it costs no transaction and no wait
    // for the disk (the game rewrites some values at every start).
    if (value && alreadyStored(key, *value)) return save();
    if (auto it = pending_.find(key); it != pending_.end())
        it->second = std::move(value);
    else
        pending_.emplace(std::string(key), std::move(value));
    return save();
}

bool SqlitePreferenceStore::alreadyStored(std::string_view key, const Value& value) const {
    if (clearAll_ || pending_.find(key) != pending_.end()) return false;
    bool same = false;
    readRow(db_->db.get(), db_->get.get(), path_, key, [&](Kind kind, sqlite3_stmt* row) {
        if (const int* i = std::get_if<int>(&value)) {
            same = kind == Kind::Int && sqlite3_column_int64(row, 1) == *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // NaN is stored as NULL and never equal, so it is always written.
            same = kind == Kind::Float && sqlite3_column_type(row, 2) != SQLITE_NULL &&
                   static_cast<float>(sqlite3_column_double(row, 2)) == *f;
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 3));
            const std::string_view stored =
                text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 3))) : std::string_view();
            same = kind == Kind::String && stored == std::get<std::string>(value);
        }
    });
    return same;
}

bool SqlitePreferenceStore::save() {
    if (batchDepth_ > 0) return true; // saved when the batch ends
    if (pending_.empty() && !clearAll_) return problem_.empty();
    if (readOnly_) return false;
    const int rc = writePending();
    if (rc != SQLITE_OK) {
        if (problem_.empty())
            log::error("preferences: cannot save to {}: {}; keeping changes for this run and trying again at the next write",
                       path_, sqlite3_errmsg(db_->db.get()));
        problem_ = problemFor(rc);
        return false;
    }
    pending_.clear();
    clearAll_ = false;
    if (!problem_.empty()) log::info("preferences: saving to {} again", path_);
    problem_.clear();
    return true;
}

// Everything not yet saved, in one transaction. Returns SQLITE_OK or the first failure.
int SqlitePreferenceStore::writePending() {
    sqlite3* db = db_->db.get();
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && clearAll_) {
        Use use(db_->removeAll.get());
        if ((rc = sqlite3_step(*use)) == SQLITE_DONE) rc = SQLITE_OK;
    }
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) rc = writeRow(it->first, it->second);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

int SqlitePreferenceStore::writeRow(std::string_view key, const std::optional<Value>& value) {
    if (!value) {
        Use use(db_->remove.get());
        int rc = bindText(*use, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(*use);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    Use use(db_->set.get());
    sqlite3_stmt* set = *use;
    const Kind kind = std::holds_alternative<int>(*value)     ? Kind::Int
                      : std::holds_alternative<float>(*value) ? Kind::Float
                                                              : Kind::String;
    int rc = bindText(set, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(set, 2, static_cast<int>(kind));
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&*value)) rc = sqlite3_bind_int(set, 3, *i);
        if (const float* f = std::get_if<float>(&*value)) rc = sqlite3_bind_double(set, 4, static_cast<double>(*f));
        if (const std::string* t = std::get_if<std::string>(&*value)) rc = bindText(set, 5, *t);
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(set);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace engine
