#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kits {

// What the local games service keeps, in its own SQLite file beside the profile (never in the
// profile): who is signed in, each achievement's best progress, each player's best score per
// leaderboard. Every statement binds its values; nothing from a name or id reaches SQL text.
class GamesStore {
public:
    // Opens or creates the store at `path` (":memory:" for one that lasts the run). A file that is
    // not a usable store is moved aside to "<path>.corrupt-<time>" and a fresh one started; when no
    // file can be used at all the store lasts the run only. One warning either way.
    static std::unique_ptr<GamesStore> open(const std::string& path);
    ~GamesStore();
    GamesStore(const GamesStore&) = delete;
    GamesStore& operator=(const GamesStore&) = delete;

    // The running engine's store (installed by the front end), or null.
    static void install(std::unique_ptr<GamesStore> store);
    static GamesStore* current();

    bool persistent() const { return persistent_; }

    // The signed-in player's name, empty when nobody is signed in.
    std::string signedInPlayer() const;
    bool signIn(const std::string& player);

    // Progress is held within 0..100 and never goes down.
    bool reportProgress(const std::string& achievement, double progress);
    double progress(const std::string& achievement) const;

    struct Score {
        std::string player;
        long long score = 0;
    };
    // Keeps the better of the player's stored and new score.
    bool reportScore(const std::string& leaderboard, const std::string& player, long long score);
    // Best first, at most `count`.
    std::vector<Score> top(const std::string& leaderboard, int count) const;

private:
    using Value = std::variant<std::string, double, long long>;
    GamesStore(sqlite3* db, bool persistent);
    // Runs one statement with `values` bound in order, `row` for each result row; false (logged)
    // when it fails.
    bool exec(const char* sql, std::initializer_list<Value> values, const std::function<void(sqlite3_stmt*)>& row = {}) const;

    sqlite3* db_;
    bool persistent_;
};

} // namespace kits
