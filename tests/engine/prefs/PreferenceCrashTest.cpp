// Kills a writer process at random points and checks that the profile it leaves behind is intact
// and holds every write the writer had finished.

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using engine::SqlitePreferenceStore;
using Clock = std::chrono::steady_clock;

constexpr int kSlots = 40;            // writes cycle over this many keys, so most are overwrites
constexpr int kRounds = 40;           // writer processes killed
constexpr int kRoundsPerProfile = 10; // later rounds reopen a profile left by a killed writer
constexpr int kMaxKillDelayUs = 100'000;
constexpr int kMaxWrites = 1'000'000;

// Write number n: its key, and a value whose type and size vary with n.
struct Row {
    int type = 0; // 1 int, 2 float, 3 string, as stored
    long long i = 0;
    double f = 0;
    std::string s;
    bool operator==(const Row&) const = default;
};

std::string keyFor(int n) { return "slot." + std::to_string(n % kSlots); }

Row rowFor(int n) {
    switch (n % 3) {
    case 0:
        return {1, n * 7 + 1, 0, {}};
    case 1:
        return {2, 0, static_cast<double>(static_cast<float>(n) + 0.5f), {}};
    default:
        return {3, 0, 0, "value-" + std::to_string(n) + std::string(static_cast<std::size_t>(n % 700), 'x')};
    }
}

void apply(engine::PreferenceStore& store, int n) {
    const Row row = rowFor(n);
    const std::string key = keyFor(n);
    if (row.type == 1) store.setInt(key, static_cast<int>(row.i));
    if (row.type == 2) store.setFloat(key, static_cast<float>(row.f));
    if (row.type == 3) store.setString(key, row.s);
}

// Child: write from `first` on, reporting each write's number once the call has returned.
[[noreturn]] void runWriter(const std::string& path, int first, int ackFd) {
    auto store = SqlitePreferenceStore::open(path);
    if (!dynamic_cast<SqlitePreferenceStore*>(store.get())) _exit(3);
    for (int n = first; n < first + kMaxWrites; ++n) {
        apply(*store, n);
        if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
    }
    _exit(0);
}

void readAcks(int fd, std::optional<int>& last) {
    int n = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, &n, sizeof n)) == static_cast<ssize_t>(sizeof n)) last = n;
    ASSERT_LE(got, 0) << "partial acknowledgement";
}

// Runs one writer and kills it after delay. Returns the last acknowledged write number, if any.
std::optional<int> killWriterAfter(const std::string& path, int first, std::chrono::microseconds delay) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        runWriter(path, first, fds[1]);
    }
    ::close(fds[1]);
    EXPECT_GT(pid, 0);

    // Keep draining so a full pipe never holds the writer up.
    std::optional<int> last;
    const auto deadline = Clock::now() + delay;
    for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
        pollfd pfd{fds[0], POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        if (::poll(&pfd, 1, static_cast<int>(left)) > 0 && (pfd.revents & POLLIN)) {
            int n = 0;
            if (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
        }
        if (pfd.revents & POLLHUP) break;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << "writer failed with exit code " << WEXITSTATUS(status);
    readAcks(fds[0], last); // everything still in the pipe was acknowledged before the kill
    ::close(fds[0]);
    return last;
}

// Opens the profile with plain SQLite: integrity check, then every row.
std::map<std::string, Row> readProfile(const std::string& path) {
    std::map<std::string, Row> rows;
    // A writer killed before it created the file leaves nothing, which is what it acknowledged.
    if (!std::filesystem::exists(path)) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW) << sqlite3_errmsg(db);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    EXPECT_STREQ(verdict, "ok");
    sqlite3_finalize(stmt);

    // The table is missing only when the writer died before creating it.
    if (sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Row row{sqlite3_column_int(stmt, 1), sqlite3_column_int64(stmt, 2), sqlite3_column_double(stmt, 3), {}};
            if (const auto* s = sqlite3_column_text(stmt, 4))
                row.s.assign(reinterpret_cast<const char*>(s), static_cast<std::size_t>(sqlite3_column_bytes(stmt, 4)));
            rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = row;
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows;
}

TEST(PreferenceCrashTest, KilledWriterLosesNoAcknowledgedWrite) {
    prefs_test::TempDir dir;
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> delayUs(0, kMaxKillDelayUs);
    engine::Engine logs; // log capture is an engine's
    engine::log::setCapture(true);

    std::string path;
    std::map<std::string, Row> known; // profile contents after the previous round
    int next = 0;
    int acknowledgedTotal = 0;

    for (int round = 0; round < kRounds; ++round) {
        if (round % kRoundsPerProfile == 0) {
            path = dir.path("profile-" + std::to_string(round / kRoundsPerProfile) + ".db");
            known.clear();
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ", writes from " << next);
        const std::optional<int> last = killWriterAfter(path, next, std::chrono::microseconds(delayUs(rng)));
        if (testing::Test::HasFatalFailure()) return;

        // What each key must hold: its last acknowledged write, else what it held before. The
        // write after the last acknowledged one may or may not have committed.
        const int acked = last ? *last : next - 1;
        std::map<std::string, Row> expected = known;
        for (int n = next; n <= acked; ++n) expected[keyFor(n)] = rowFor(n);
        const int pending = acked + 1;

        std::map<std::string, Row> actual = readProfile(path);
        std::map<std::string, Row> withPending = expected;
        withPending[keyFor(pending)] = rowFor(pending);
        EXPECT_TRUE(actual == expected || actual == withPending)
            << actual.size() << " rows on disk, " << expected.size() << " expected; acknowledged up to " << acked;

        // The game's own open accepts the profile as it is: nothing moved aside, nothing logged.
        engine::log::clearCaptured();
        {
            auto store = SqlitePreferenceStore::open(path);
            EXPECT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
            if (acked >= next) {
                EXPECT_TRUE(store->hasKey(keyFor(acked)));
            }
        }
        EXPECT_TRUE(engine::log::captured().empty()) << engine::log::captured().front();

        acknowledgedTotal += acked - next + 1;
        known = std::move(actual);
        next = pending + 1;
    }
    // The delays must let writers get somewhere, or the test proves nothing.
    EXPECT_GT(acknowledgedTotal, kRounds);
    std::cout << "[          ] " << acknowledgedTotal << " acknowledged writes over " << kRounds << " kills\n";
}

} // namespace
