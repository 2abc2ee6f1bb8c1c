/*
 * Stores sign-in, achievement progress and scores in SQLite, falling back to memory when the file
 * cannot be used. open() prepares the tables before a GamesStore exists, so the other methods can
 * rely on them. Those methods all run their SQL through exec(), which binds values, feeds rows to
 * a callback and reports failure as false. Reads start from an empty or zero result, so a failed
 * query looks the same to the caller as a missing row.
 */
#include "kits/games/GamesStore.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fmt/chrono.h>
#include <sqlite3.h>

namespace kits {

namespace fs = std::filesystem;

namespace {

// Runs on every open, hence IF NOT EXISTS. The CHECK limits player to a single row, and the
// primary keys are what the upserts below conflict on.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS player (id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, progress REAL NOT NULL,"
                                " updated INTEGER NOT NULL);"
                                "CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT NOT NULL, player TEXT NOT NULL,"
                                " score INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (leaderboard, player));";

// Opens `path` and makes sure it holds the store's tables; the SQLite result code on failure.
int openAt(const std::string& path, sqlite3** out) {
    *out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Plain result codes are needed because open() compares against SQLITE_NOTADB and
        // SQLITE_CORRUPT exactly.
        sqlite3_extended_result_codes(db, 0);
        sqlite3_busy_timeout(db, 1000);
        // SQLite may not read the file until a statement runs, so a file that is no database can
        // pass the open and fail here.
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // A failed open can still return a handle, which must be closed as well.
        sqlite3_close_v2(db);
        return rc;
    }
    *out = db;
    return SQLITE_OK;
}

// A file that is not a store of ours goes aside under a name no other file has.
bool moveAside(const std::string& path) {
    const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::string base = fmt::format("{}.corrupt-{:%Y%m%dT%H%M%SZ}", path, now);
    std::string target = base;
    // Timestamps have one-second resolution, so a second move within the same second gets "-1",
    // the next "-2".
    for (int n = 1; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (!ec) engine::log::warn("games service: {} was not a usable store; moved to {}", path, target);
    return !ec;
}

} // namespace

std::unique_ptr<GamesStore> GamesStore::open(const std::string& path) {
    sqlite3* db = nullptr;
    if (path != ":memory:") {
        std::error_code ec;
        // An error here is ignored: a path without a directory part needs none, and a directory
        // that is really missing makes openAt() fail.
        fs::create_directories(fs::path(path).parent_path(), ec);
        int rc = openAt(path, &db);
        // Only a file that is damaged or not a database is moved. Other failures, such as a lock
        // or missing permission, leave it in place and lead to the in-memory store.
        if ((rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) && moveAside(path)) rc = openAt(path, &db);
        if (rc == SQLITE_OK) return std::unique_ptr<GamesStore>(new GamesStore(db, true));
        engine::log::warn("games service: cannot use {} ({}); achievements and scores last this run only", path,
                          sqlite3_errstr(rc));
    }
    // Null is returned only if even the in-memory database cannot be set up.
    if (openAt(":memory:", &db) != SQLITE_OK) return nullptr;
    return std::unique_ptr<GamesStore>(new GamesStore(db, false));
}

// Takes over the open handle; the destructor closes it.
GamesStore::GamesStore(sqlite3* db, bool persistent) : db_(db), persistent_(persistent) {}

GamesStore::~GamesStore() { sqlite3_close_v2(db_); }

void GamesStore::install(std::unique_ptr<GamesStore> store) {
    engine::Providers& providers = engine::Engine::current().providers();
    if (store)
        providers.own<GamesStore>(std::move(store));
    else
        providers.set<GamesStore>(nullptr);
}

GamesStore* GamesStore::current() { return engine::provider<GamesStore>(); }

bool GamesStore::exec(const char* sql, std::initializer_list<Value> values, const std::function<void(sqlite3_stmt*)>& row) const {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    // SQLite numbers parameters from 1.
    int index = 1;
    for (const Value& v : values) {
        if (rc != SQLITE_OK) break;
        if (const auto* text = std::get_if<std::string>(&v))
            rc = sqlite3_bind_text64(stmt, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        else if (const auto* number = std::get_if<double>(&v))
            rc = sqlite3_bind_double(stmt, index, *number);
        else
            rc = sqlite3_bind_int64(stmt, index, std::get<long long>(v));
        ++index;
    }
    // OK from preparing and binding starts the loop, and each ROW keeps it going. DONE breaks out,
    // and an error code ends it, so a failed prepare or bind never reaches a step.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && row) row(stmt);
        if (rc == SQLITE_DONE) break;
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) return true;
    engine::log::warn("games service: {}", sqlite3_errmsg(db_));
    return false;
}

std::string GamesStore::signedInPlayer() const {
    std::string name;
    exec("SELECT name FROM player WHERE id = 1", {}, [&](sqlite3_stmt* s) {
        if (const auto* text = sqlite3_column_text(s, 0)) name = reinterpret_cast<const char*>(text);
    });
    return name;
}

bool GamesStore::signIn(const std::string& player) {
    // The fixed id 1 means a new sign-in replaces the previous player.
    return exec("INSERT INTO player (id, name) VALUES (1, ?) ON CONFLICT (id) DO UPDATE SET name = excluded.name", {player});
}

bool GamesStore::reportProgress(const std::string& achievement, double progress) {
    // Clamping cannot repair NaN and would turn infinity into a full 100, so both are refused.
    if (!std::isfinite(progress)) return false;
    // With 40 stored, reporting 30 changes neither progress nor time, yet still returns true
    // because the statement succeeded.
    return exec("INSERT INTO achievements (id, progress, updated) VALUES (?, ?, strftime('%s', 'now')) ON CONFLICT (id) DO "
                "UPDATE SET progress = excluded.progress, updated = excluded.updated WHERE excluded.progress > progress",
                {achievement, std::clamp(progress, 0.0, 100.0)});
}

double GamesStore::progress(const std::string& achievement) const {
    double value = 0;
    exec("SELECT progress FROM achievements WHERE id = ?", {achievement},
         [&](sqlite3_stmt* s) { value = sqlite3_column_double(s, 0); });
    return value;
}

bool GamesStore::reportScore(const std::string& leaderboard, const std::string& player, long long score) {
    // An equal score is not an improvement, so the earlier time stays and top() keeps ranking by
    // who reached the score first.
    return exec(
        "INSERT INTO scores (leaderboard, player, score, updated) VALUES (?, ?, ?, strftime('%s', 'now')) ON CONFLICT "
        "(leaderboard, player) DO UPDATE SET score = excluded.score, updated = excluded.updated WHERE excluded.score > score",
        {leaderboard, player, score});
}

std::vector<GamesStore::Score> GamesStore::top(const std::string& leaderboard, int count) const {
    std::vector<Score> out;
    exec("SELECT player, score FROM scores WHERE leaderboard = ? ORDER BY score DESC, updated ASC LIMIT ?",
         {leaderboard, static_cast<long long>(std::max(count, 0))}, [&](sqlite3_stmt* s) {
             const auto* text = sqlite3_column_text(s, 0);
             // The column text is valid only until the next step, so it is copied into the Score
             // here.
             out.push_back({text ? reinterpret_cast<const char*>(text) : "", sqlite3_column_int64(s, 1)});
         });
    return out;
}

} // namespace kits
