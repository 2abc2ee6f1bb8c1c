/*
 * Tests the preference store at two levels. The typed tests run the same expectations against the
 * memory and SQLite backends through the PreferenceStore interface, with write() and expectHolds()
 * hiding the value's type. The SqliteStoreTest cases then work on real files: what survives a
 * reopen, which files are moved aside, and what happens when nothing can be saved. They often
 * close a store by ending its scope before touching the file, and use the captured log and a plain
 * SQLite connection as independent witnesses.
 */
#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sqlite3.h>
#include <sys/resource.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::SqlitePreferenceStore;
using prefs_test::readFile;
using prefs_test::TempDir;
using prefs_test::writeFile;
using namespace std::literals;

// One typed value, as written to and expected back from a store.
struct Value {
    // kind says which of the fields below carries the value; the helper functions leave the other
    // two at zero or empty.
    enum Kind { Int, Float, String } kind;
    int i = 0;
    float f = 0.0f;
    std::string s;
};
Value intValue(int v) { return {Value::Int, v, 0.0f, {}}; }
Value floatValue(float v) { return {Value::Float, 0, v, {}}; }
Value stringValue(std::string v) { return {Value::String, 0, 0.0f, std::move(v)}; }

// The setters' results are dropped here. Tests that care whether a value was saved call the setter
// themselves.
void write(PreferenceStore& store, std::string_view key, const Value& v) {
    switch (v.kind) {
    case Value::Int:
        store.setInt(key, v.i);
        break;
    case Value::Float:
        store.setFloat(key, v.f);
        break;
    case Value::String:
        store.setString(key, v.s);
        break;
    }
}

// NaN differs from itself under ==, so two NaNs are matched explicitly. Everything else is
// compared without tolerance, because a stored float must come back exactly, down to the smallest
// denormal.
bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The key holds v: reading it as v's type gives v, as any other type gives zero.
void expectHolds(const PreferenceStore& store, std::string_view key, const Value& v) {
    SCOPED_TRACE("key '" + std::string(key) + "'");
    // A stored 0 or empty string reads just like a missing key, so the getters alone could not
    // show that the key exists.
    EXPECT_TRUE(store.hasKey(key));
    EXPECT_EQ(store.getInt(key), v.kind == Value::Int ? v.i : 0);
    const float f = store.getFloat(key);
    EXPECT_TRUE(sameFloat(f, v.kind == Value::Float ? v.f : 0.0f)) << f;
    EXPECT_EQ(store.getString(key), v.kind == Value::String ? v.s : "");
}

// The hasKey check is what tells a missing key from one that holds zero or an empty string.
void expectAbsent(const PreferenceStore& store, std::string_view key) {
    SCOPED_TRACE("key '" + std::string(key) + "'");
    EXPECT_FALSE(store.hasKey(key));
    EXPECT_EQ(store.getInt(key), 0);
    EXPECT_EQ(store.getFloat(key), 0.0f);
    EXPECT_EQ(store.getString(key), "");
}

// Values at the edges of each type, under awkward keys. Each entry has its own key.
std::vector<std::pair<std::string, Value>> edgeValues() {
    // One mebibyte of pseudo-random bytes, zero bytes included. The fixed seed makes every call
    // return the same data, so a test may call edgeValues() again instead of keeping the first
    // result.
    std::string big(1 << 20, '\0');
    std::mt19937 rng(7);
    for (char& c : big) c = static_cast<char>(rng());
    // The s suffix keeps embedded zero bytes: "a\0b\0"s is four bytes long, where a plain literal
    // would end after the first. The pair Key.Case and key.case holds different numbers, so a
    // store that ignored case would return 2 for both.
    return {
        {"int.zero", intValue(0)},
        {"int.min", intValue(std::numeric_limits<int>::min())},
        {"int.max", intValue(std::numeric_limits<int>::max())},
        {"float.tenth", floatValue(0.1f)},
        {"float.max", floatValue(std::numeric_limits<float>::max())},
        {"float.lowest", floatValue(std::numeric_limits<float>::lowest())},
        {"float.denorm", floatValue(std::numeric_limits<float>::denorm_min())},
        {"float.inf", floatValue(std::numeric_limits<float>::infinity())},
        {"float.-inf", floatValue(-std::numeric_limits<float>::infinity())},
        {"float.nan", floatValue(std::numeric_limits<float>::quiet_NaN())},
        {"string.empty", stringValue("")},
        {"string.nul", stringValue("a\0b\0"s)},
        {"string.utf8", stringValue("Sch\u00fctze \u2609 \U0001F3AF")},
        {"string.not-utf8", stringValue("\xff\xfe\x80")},
        {"string.quote", stringValue("'); DROP TABLE prefs; --")},
        {"string.big", stringValue(big)},
        {"", stringValue("empty key")},
        {"key\0nul"s, intValue(17)},
        {"Key.Case", intValue(1)},
        {"key.case", intValue(2)},
        {"\xc3\xa9t\xc3\xa9 k\xc3\xa9y", floatValue(-2.5f)},
    };
}

// Both backends offer the same static open(dir), which is what the fixture template calls; this
// one has no use for the directory.
struct MemoryBackend {
    static std::unique_ptr<PreferenceStore> open(const TempDir&) { return engine::makeMemoryPreferenceStore(); }
};
struct SqliteBackend {
    static std::unique_ptr<PreferenceStore> open(const TempDir& dir) {
        return SqlitePreferenceStore::open(dir.path("profile.db"));
    }
};

// Gives the typed suites readable names in the test output in place of bare indices.
struct BackendName {
    template <class T> static std::string GetName(int) { return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite"; }
};

template <class Backend> class PreferenceStoreTest : public ::testing::Test {
protected:
    // dir must stay declared before store: it is needed to open the store, and since members are
    // destroyed in reverse order, the database is closed before the directory object goes.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = Backend::open(dir);
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
TYPED_TEST_SUITE(PreferenceStoreTest, Backends, BackendName);

TYPED_TEST(PreferenceStoreTest, AbsentKeysReadAsZero) {
    // In a typed test the fixture is a dependent base class, so its members are reachable only
    // through this->.
    PreferenceStore& store = *this->store;
    expectAbsent(store, "missing");
    expectAbsent(store, std::string_view{});

    // Near misses of a stored key are still absent.
    store.setInt("volume", 5);
    // These differ from the stored key by case, a trailing space, a missing letter, a trailing
    // zero byte and being empty. The sv suffix matters for the fourth: as a plain C string it
    // would shrink to "volume" and be found.
    for (std::string_view key : {"Volume"sv, "volume "sv, "volum"sv, "volume\0"sv, ""sv}) expectAbsent(store, key);
}

TYPED_TEST(PreferenceStoreTest, KeyReadsOnlyAsTheTypeLastWritten) {
    const std::vector<Value> values{intValue(-42), floatValue(3.25f), stringValue("sniper")};
    const std::vector<Value> others{intValue(7), floatValue(-0.5f), stringValue("spotter")};
    PreferenceStore& store = *this->store;

    // Three first values times three second ones cover all nine type orders, same type included.
    // The key is never deleted between rounds, so each first write after the opening one also
    // replaces an older value.
    for (const Value& first : values) {
        for (const Value& second : others) {
            SCOPED_TRACE(testing::Message() << "type " << first.kind << " then type " << second.kind);
            write(store, "k", first);
            expectHolds(store, "k", first);
            write(store, "k", second);
            expectHolds(store, "k", second);
        }
    }
}

TYPED_TEST(PreferenceStoreTest, EdgeValuesAndKeysRoundTrip) {
    PreferenceStore& store = *this->store;
    const auto values = edgeValues();
    // Everything is written before anything is read, so that two keys wrongly treated as one show
    // up as an overwritten value.
    for (const auto& [key, value] : values) write(store, key, value);
    for (const auto& [key, value] : values) expectHolds(store, key, value);

    // A default view has no data pointer; it is still the empty key, not a missing one.
    store.setInt(std::string_view{}, 5);
    expectHolds(store, "", intValue(5));
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore& store = *this->store;
    store.setInt("a", 1);
    store.setString("b", "two");
    // Key "ab" begins with the deleted key "a", so a delete that matched by prefix would take it
    // too.
    store.setFloat("ab", 3.0f);

    store.deleteKey("a");
    store.deleteKey("never-written");
    expectAbsent(store, "a");
    expectHolds(store, "b", stringValue("two"));
    expectHolds(store, "ab", floatValue(3.0f));

    // A deleted key can be written again with another type.
    store.setFloat("a", 0.25f);
    expectHolds(store, "a", floatValue(0.25f));
}

TYPED_TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreAndLeavesItUsable) {
    PreferenceStore& store = *this->store;
    for (const auto& [key, value] : edgeValues()) write(store, key, value);
    store.deleteAll();
    for (const auto& [key, value] : edgeValues()) expectAbsent(store, key);
    // Clearing a store that is already empty must be harmless as well.
    store.deleteAll();

    store.setString("after", "clear");
    expectHolds(store, "after", stringValue("clear"));
}

TYPED_TEST(PreferenceStoreTest, EntriesListEveryKeyWithItsTypeInKeyOrder) {
    PreferenceStore& store = *this->store;
    EXPECT_TRUE(store.entries().empty());
    store.setString("PlayerName", "Ada");
    store.setInt("Cash", 250);
    store.setFloat("Sensitivity", 5.5f);
    store.setInt("Next", 3);
    store.setFloat("Next", 0.5f); // the type last written
    store.deleteKey("Cash");
    // "Next" was inserted last and comes first here, which shows that the order follows the keys
    // and not the time of writing.
    const std::vector<engine::PreferenceEntry> entries = store.entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "Next");
    EXPECT_EQ(entries[0].value, engine::PreferenceValue(0.5f));
    EXPECT_EQ(entries[1].key, "PlayerName");
    EXPECT_EQ(entries[1].value, engine::PreferenceValue(std::string("Ada")));
    EXPECT_EQ(entries[2].key, "Sensitivity");
    EXPECT_EQ(entries[2].value, engine::PreferenceValue(5.5f));
    store.deleteAll();
    store.setInt("after", 1);
    ASSERT_EQ(store.entries().size(), 1u);
}

// ---- SQLite backend on disk ----

struct Sqlite {
    sqlite3* db = nullptr;
    // A plain connection beside the store under test, creating the file if needed. It lets tests
    // prepare files the store would not write and look at what really reached the disk.
    explicit Sqlite(const std::string& path) {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
    }
    // SQLite can hand back a handle even when opening fails, and closing a null one does nothing,
    // so no check is needed.
    ~Sqlite() { sqlite3_close_v2(db); }
    // A copy would close the same handle a second time.
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;

    void exec(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // Returns the first column of the first row. A failed statement, no row or an SQL NULL all
    // give an empty string, so a comparison with the expected text fails. Numbers arrive as text,
    // for example "250".
    std::string text(const char* sql) const {
        sqlite3_stmt* stmt = nullptr;
        std::string result;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            if (const auto* t = sqlite3_column_text(stmt, 0)) result = reinterpret_cast<const char*>(t);
        // SQLite owns the column text and frees it here, which is why it was copied into result
        // first.
        sqlite3_finalize(stmt);
        return result;
    }
};

class SqliteStoreTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the engine that capture depends on already
    // exists.
    void SetUp() override { engine::log::setCapture(true); }

    // When a path cannot be used, open() still returns a working store, but of another class. The
    // dynamic type is what tells the two outcomes apart.
    static bool isPersistent(const std::unique_ptr<PreferenceStore>& store) {
        return dynamic_cast<SqlitePreferenceStore*>(store.get()) != nullptr;
    }

    // Files next to the profile that it was moved aside to (not their -wal/-shm companions).
    std::vector<std::string> asideFiles() const { return asideFilesIn(dir.root()); }
    static std::vector<std::string> asideFilesIn(const fs::path& root) {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(root)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
            if (name.starts_with("profile.db.corrupt-") && !companion) found.push_back(entry.path().string());
        }
        // Directory iteration has no defined order; sorting makes the result repeatable.
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::string> logLines() const { return engine::log::captured(); }

    engine::Engine logs_; // log capture is an engine's
    TempDir dir;
    // Initialised from dir, so it has to be declared after it.
    const std::string path = dir.path("profile.db");
};

TEST_F(SqliteStoreTest, EverythingPersistsAcrossReopen) {
    const auto values = edgeValues();
    {
        // Each block ends by destroying its store, so the next one reads from the file and not
        // from anything held in memory.
        auto store = SqlitePreferenceStore::open(path);
        ASSERT_TRUE(isPersistent(store));
        for (const auto& [key, value] : values) write(*store, key, value);
        store->setInt("overwritten", 1);
        store->setString("overwritten", "last");
        store->setInt("deleted", 5);
        store->deleteKey("deleted");
    }
    {
        auto store = SqlitePreferenceStore::open(path);
        ASSERT_TRUE(isPersistent(store));
        for (const auto& [key, value] : values) expectHolds(*store, key, value);
        expectHolds(*store, "overwritten", stringValue("last"));
        expectAbsent(*store, "deleted");
        store->deleteAll();
    }
    {
        auto store = SqlitePreferenceStore::open(path);
        for (const auto& [key, value] : values) expectAbsent(*store, key);
    }
    // WAL mode is recorded in the database file, so a fresh connection can report what the store
    // chose.
    EXPECT_EQ(Sqlite(path).text("PRAGMA journal_mode"), "wal");
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(SqliteStoreTest, WritesAreVisibleToAnotherConnectionImmediately) {
    auto store = SqlitePreferenceStore::open(path);
    store->setInt("coins", 250);
    store->setString("name", "ghost");
    Sqlite other(path);
    EXPECT_EQ(other.text("SELECT ivalue FROM prefs WHERE key = 'coins'"), "250");
    EXPECT_EQ(other.text("SELECT svalue FROM prefs WHERE key = 'name'"), "ghost");
}

// A write of the value the file already holds commits nothing (another connection sees no new
// data version); a new value, a new kind or a delete is written as before.
TEST_F(SqliteStoreTest, RewritingTheStoredValueCommitsNothing) {
    auto store = SqlitePreferenceStore::open(path);
    const auto values = edgeValues();
    for (const auto& [key, value] : values) write(*store, key, value);
    Sqlite other(path);
    // This number moves when some other connection commits, and its values compare only within one
    // connection. It must therefore be read through other, never through the store's own.
    const std::string version = other.text("PRAGMA data_version");
    // NaN is left out because writing it again does commit, as the "NaN again" change below
    // expects.
    for (const auto& [key, value] : values)
        if (!(value.kind == Value::Float && std::isnan(value.f))) write(*store, key, value);
    EXPECT_EQ(other.text("PRAGMA data_version"), version);

    struct Change {
        const char* what;
        std::function<void()> write;
    };
    // Each change is a near miss. The smallest int is a power of two and so exact as a float,
    // leaving only the kind different; nextafter moves 0.1 by the smallest possible step; "a"
    // equals the stored string up to its first zero byte.
    const Change changes[] = {
        {"new value", [&] { store->setInt("int.zero", 1); }},
        {"same number, other kind", [&] { store->setFloat("int.min", static_cast<float>(std::numeric_limits<int>::min())); }},
        {"nearby float", [&] { store->setFloat("float.tenth", std::nextafter(0.1f, 1.0f)); }},
        {"string prefix", [&] { store->setString("string.nul", "a"); }},
        {"NaN again", [&] { store->setFloat("float.nan", std::numeric_limits<float>::quiet_NaN()); }},
        {"delete", [&] { store->deleteKey("Key.Case"); }},
    };
    for (const Change& c : changes) {
        const std::string before = other.text("PRAGMA data_version");
        c.write();
        EXPECT_NE(other.text("PRAGMA data_version"), before) << c.what;
    }
    auto reopened = SqlitePreferenceStore::open(path);
    EXPECT_EQ(reopened->getInt("int.zero"), 1);
    // The key now holds a float, so reading it as an int gives zero.
    EXPECT_EQ(reopened->getInt("int.min"), 0);
    EXPECT_EQ(reopened->getFloat("float.tenth"), std::nextafter(0.1f, 1.0f));
    EXPECT_EQ(reopened->getString("string.nul"), "a");
    EXPECT_FALSE(reopened->hasKey("Key.Case"));
    EXPECT_EQ(reopened->getInt("key.case"), 2);
}

TEST_F(SqliteStoreTest, CreatesMissingParentDirectories) {
    const std::string nested = dir.path("a/b/c/profile.db");
    {
        auto store = SqlitePreferenceStore::open(nested);
        ASSERT_TRUE(isPersistent(store));
        store->setInt("level", 3);
    }
    EXPECT_TRUE(fs::is_regular_file(nested));
    EXPECT_EQ(SqlitePreferenceStore::open(nested)->getInt("level"), 3);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(SqliteStoreTest, EmptyFileIsTakenAsANewProfile) {
    // SQLite treats a file of zero length as an empty database, so there is nothing worth moving
    // aside or reporting.
    writeFile(path, "");
    auto store = SqlitePreferenceStore::open(path);
    ASSERT_TRUE(isPersistent(store));
    store->setInt("x", 1);
    EXPECT_EQ(store->getInt("x"), 1);
    EXPECT_TRUE(asideFiles().empty());
    EXPECT_TRUE(logLines().empty());
}

// make is given a path where no file exists yet. It must leave a finished file there with every
// connection closed, since the test reads its bytes straight afterwards.
struct UnusableCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// The store is closed on return, when SQLite folds the WAL into the main file. Callers rely on
// this, because they read and alter the main file alone.
void makeValidProfile(const std::string& path, int keys) {
    auto store = SqlitePreferenceStore::open(path);
    for (int i = 0; i < keys; ++i) store->setString("key." + std::to_string(i), std::string(100, 'v'));
}

const std::vector<UnusableCase>& unusableCases() {
    static const std::vector<UnusableCase> cases{
        {"garbage bytes",
         [](const std::string& path) {
             std::string bytes(8192, '\0');
             std::mt19937 rng(42);
             for (char& c : bytes) c = static_cast<char>(rng());
             writeFile(path, bytes);
         }},
        {"short text file", [](const std::string& path) { writeFile(path, "player=ghost\n"); }},
        {"damaged table page",
         [](const std::string& path) {
             // 300 values of 100 bytes come to some 30,000 bytes, comfortably over the 12,288 that
             // the size check asks for.
             makeValidProfile(path, 300);
             std::string bytes = readFile(path);
             ASSERT_GT(bytes.size(), 3u * 4096);
             // Overwrites the second 4096-byte block only. The header in the first stays valid, so
             // the file still looks like a database and the damage shows only on a closer check.
             std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xff');
             writeFile(path, bytes);
         }},
        {"another program's database",
         [](const std::string& path) {
             Sqlite db(path);
             db.exec("CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
         }},
        {"prefs table with other columns",
         [](const std::string& path) {
             Sqlite db(path);
             // The table name and a user_version are present, yet the columns are not those of a
             // profile, so neither of the two may be enough for acceptance.
             db.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); PRAGMA user_version = 1;");
         }},
        {"unsupported schema format in the header",
         [](const std::string& path) {
             makeValidProfile(path, 3);
             std::string bytes = readFile(path);
             // Bytes 44 to 47 of the header hold the schema format as a big-endian number. These
             // two lines make it 9, while SQLite knows formats up to 4.
             bytes[44] = bytes[45] = bytes[46] = 0;
             bytes[47] = 9;
             writeFile(path, bytes);
         }},
        {"profile from a newer version",
         [](const std::string& path) {
             makeValidProfile(path, 3);
             // The temporary connection closes at the end of this statement, so the new version
             // number is in the file before the test reads it.
             Sqlite(path).exec("PRAGMA user_version = 2");
         }},
    };
    return cases;
}

TEST_F(SqliteStoreTest, UnusableFileIsMovedAsideIntactAndAFreshProfileStarted) {
    for (const UnusableCase& c : unusableCases()) {
        SCOPED_TRACE(c.name);
        // A directory per case keeps the count of moved files at exactly one.
        TempDir caseDir;
        const std::string p = caseDir.path("profile.db");
        c.make(p);
        const std::string original = readFile(p);
        // Dropping earlier messages lets the test count just the lines that this open produces.
        engine::log::clearCaptured();

        {
            auto store = SqlitePreferenceStore::open(p);
            ASSERT_TRUE(isPersistent(store));
            // Several cases start from a valid profile that holds key.0; none of it may show
            // through in the fresh one.
            expectAbsent(*store, "key.0");
            store->setInt("fresh", 1);
        }

        const auto aside = asideFilesIn(caseDir.root());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), original);

        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        // The message must stay on one line and name both the profile and the place it was moved
        // to.
        EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(p), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(aside[0]), std::string::npos) << lines[0];

        // The fresh profile is an ordinary one from now on.
        auto reopened = SqlitePreferenceStore::open(p);
        EXPECT_TRUE(isPersistent(reopened));
        EXPECT_EQ(reopened->getInt("fresh"), 1);
        EXPECT_EQ(logLines().size(), 1u);
    }
}

TEST_F(SqliteStoreTest, JournalFilesMoveAsideWithTheDatabase) {
    writeFile(path, "not a database at all, just some text long enough to matter ......................");
    writeFile(path + "-wal", "stale wal bytes");
    writeFile(path + "-shm", "stale shm bytes");

    auto store = SqlitePreferenceStore::open(path);
    ASSERT_TRUE(isPersistent(store));
    store->setInt("x", 9);
    EXPECT_EQ(store->getInt("x"), 9);

    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // SQLite finds a WAL by adding the suffix to the database's name, so the companions must
    // follow the new name to stay attached to their database.
    EXPECT_EQ(readFile(aside[0] + "-wal"), "stale wal bytes");
    EXPECT_EQ(readFile(aside[0] + "-shm"), "stale shm bytes");
}

TEST_F(SqliteStoreTest, RejectedDatabaseKeepsUncheckpointedWal) {
    {
        Sqlite other(path);
        // Closing the last connection would normally copy the WAL into the main file and delete
        // it. With that and automatic checkpoints off, the inserted row exists in the WAL alone.
        sqlite3_db_config(other.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        other.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                   "CREATE TABLE scores(points INTEGER); INSERT INTO scores VALUES(1234);");
    }
    ASSERT_GT(fs::file_size(path + "-wal"), 0u);
    const std::string mainBytes = readFile(path);
    const std::string walBytes = readFile(path + "-wal");

    ASSERT_TRUE(isPersistent(SqlitePreferenceStore::open(path)));
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), mainBytes);
    EXPECT_EQ(readFile(aside[0] + "-wal"), walBytes);
    // Comes after the byte comparisons because opening and closing the copy may itself fold the
    // WAL into it. Finding 1234 proves that the two files still work together.
    EXPECT_EQ(Sqlite(aside[0]).text("SELECT points FROM scores"), "1234");
}

TEST_F(SqliteStoreTest, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
    const std::vector<std::string> contents{"first broken profile ...", "second broken profile ...", "third ..."};
    for (const std::string& bytes : contents) {
        writeFile(path, bytes);
        // The temporary store is closed at once, so the next round can overwrite the fresh profile
        // with new broken bytes.
        ASSERT_TRUE(isPersistent(SqlitePreferenceStore::open(path)));
    }
    const auto aside = asideFiles();
    ASSERT_EQ(aside.size(), contents.size());
    std::vector<std::string> found;
    for (const auto& p : aside) found.push_back(readFile(p));
    // File names need not sort in the order the copies were made, so the contents are compared as
    // a sorted set.
    std::sort(found.begin(), found.end());
    auto expected = contents;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST_F(SqliteStoreTest, UnusablePathFallsBackToAWorkingMemoryStore) {
    const std::string regularFile = dir.path("not-a-dir");
    writeFile(regularFile, "x");
    const std::string directory = dir.path("is-a-dir");
    fs::create_directory(directory);

    struct Case {
        const char* name;
        std::string path;
        // Text the log line must contain. When a missing folder cannot be created it is that
        // folder, not the whole profile path.
        std::string mentioned;
    };
    const std::vector<Case> cases{
        {"parent is a regular file", regularFile + "/profile.db", regularFile + "/profile.db"},
        {"grandparent is a regular file", regularFile + "/sub/profile.db", regularFile + "/sub"},
        {"path is a directory", directory, directory},
        {"empty path", "", "no profile path"},
        {"NUL in path", dir.path("a\0b"s), "NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::log::clearCaptured();
        auto store = SqlitePreferenceStore::open(c.path);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(isPersistent(store));
        // The result tells whether the value was saved, not whether it was accepted: it can still
        // be read back on the next line.
        EXPECT_FALSE(store->setString("name", "ghost")) << "not saved";
        expectHolds(*store, "name", stringValue("ghost"));
        EXPECT_FALSE(store->saveProblem().empty()) << "the player is told why";

        const auto lines = logLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.mentioned), std::string::npos) << lines[0];
    }
    EXPECT_NE(SqlitePreferenceStore::open(directory)->saveProblem().find("folder"), std::string::npos);
    // Nothing was moved or replaced.
    EXPECT_EQ(readFile(regularFile), "x");
    EXPECT_TRUE(fs::is_directory(directory));
    EXPECT_TRUE(asideFiles().empty());
}

TEST_F(SqliteStoreTest, ProfileLockedByAnotherProcessIsLeftAlone) {
    makeValidProfile(path, 2);
    Sqlite holder(path);
    // In exclusive locking mode the connection keeps its lock after COMMIT, so the store meets a
    // locked file although no transaction is open.
    holder.exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('held', 1, 1, NULL, NULL); COMMIT;");

    auto store = SqlitePreferenceStore::open(path);
    EXPECT_FALSE(isPersistent(store));
    // A locked profile may be perfectly healthy, so it must not be treated like a damaged one.
    EXPECT_TRUE(asideFiles().empty());
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(path), std::string::npos);
}

// A full disk or a locked file: the write says so, the value is kept for the run, and the next
// write that gets through saves it too.
TEST_F(SqliteStoreTest, FailedWritesAreKeptForTheRunAndSavedByTheNextWrite) {
    struct Case {
        const char* name;
        // Makes writing to the given profile fail until the returned function is called. Whatever
        // the unblock needs must be captured by it, since the locals of block are gone by then.
        std::function<std::function<void()>(const std::string& path)> block; // returns the unblock
        std::string problem;
    };
    const std::vector<Case> cases{
        {"disk full",
         [](const std::string&) -> std::function<void()> {
             // No file may grow: every write of a page fails as on a full disk.
             rlimit old{};
             ::getrlimit(RLIMIT_FSIZE, &old);
             // Going over the file size limit raises SIGXFSZ, which kills the process by default.
             // It has to be ignored before the limit drops, so that the write fails with an error
             // instead.
             auto* previous = std::signal(SIGXFSZ, SIG_IGN);
             rlimit none = old;
             // Only the soft limit changes; the hard one stays, so the process may raise it again
             // later without privileges.
             none.rlim_cur = 0;
             ::setrlimit(RLIMIT_FSIZE, &none);
             return [old, previous] {
                 ::setrlimit(RLIMIT_FSIZE, &old);
                 // The signal handling returns after the limit, so no write can meet the zero
                 // limit with the default action in force.
                 std::signal(SIGXFSZ, previous);
             };
         },
         "cannot be written"},
        {"locked by another program",
         [](const std::string& path) -> std::function<void()> {
             // std::function needs copyable captures and Sqlite cannot be copied, so a shared
             // pointer keeps the connection, and with it the lock, alive until the unblock runs.
             auto holder = std::make_shared<Sqlite>(path);
             holder->exec("BEGIN EXCLUSIVE; INSERT OR REPLACE INTO prefs VALUES('held', 1, 1, NULL, NULL);");
             return [holder] { holder->exec("ROLLBACK"); };
         },
         "in use"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string p = caseDir.path("profile.db");
        auto store = SqlitePreferenceStore::open(p);
        ASSERT_TRUE(isPersistent(store));
        ASSERT_TRUE(store->setInt("Cash", 100));
        engine::log::clearCaptured();

        auto unblock = c.block(p);
        // Results are kept in variables and checked after unblock(), because the size limit covers
        // the whole process and would also hit test output sent to a file.
        const bool saved = store->setInt("Cash", 250);
        const bool wiped = store->deleteKey("Next");
        const std::string problem = store->saveProblem();
        unblock();
        EXPECT_FALSE(saved);
        EXPECT_FALSE(wiped);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(store->getInt("Cash"), 250) << "kept for the run";
        EXPECT_EQ(store->entries().front().value, engine::PreferenceValue(250)) << "listed as the run sees it";
        // A second store reads the file itself and still finds the 100 saved before the block.
        EXPECT_EQ(SqlitePreferenceStore::open(p)->getInt("Cash"), 100) << "not on disk yet";

        EXPECT_TRUE(store->setString("PlayerName", "Ada"));
        EXPECT_EQ(store->saveProblem(), "");
        auto reopened = SqlitePreferenceStore::open(p);
        EXPECT_EQ(reopened->getInt("Cash"), 250) << "saved with the next write";
        EXPECT_EQ(reopened->getString("PlayerName"), "Ada");
        // Two calls failed while blocked, yet the failure is logged once.
        EXPECT_EQ(logLines().size(), 2u) << "one line when saving stops, one when it works again";
    }
}

// A batch is one transaction: a process killed inside it leaves none of its writes behind.
TEST_F(SqliteStoreTest, BatchIsSavedWholeOrNotAtAll) {
    // The child opens its own store after the fork, since an SQLite connection must not be carried
    // across one.
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto store = SqlitePreferenceStore::open(path);
        store->setInt("before", 1);
        store->batch([&] {
            for (int i = 0; i < 16; ++i) {
                store->setInt("key." + std::to_string(i), i);
                // By now the batch holds nine writes, key.0 to key.8, and none of them may
                // survive.
                if (i == 8) ::raise(SIGKILL);
            }
        });
        // Reached only if the signal did not end the child. Leaving this way skips the test
        // framework's own shutdown, and the parent then sees a normal exit and fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = SqlitePreferenceStore::open(path);
    // Written outside the batch, so it was committed on its own before the kill.
    EXPECT_EQ(store->getInt("before"), 1);
    for (int i = 0; i < 16; ++i) EXPECT_FALSE(store->hasKey("key." + std::to_string(i))) << i;

    EXPECT_TRUE(store->batch([&] {
        for (int i = 0; i < 16; ++i) store->setInt("key." + std::to_string(i), i);
        EXPECT_EQ(store->getInt("key.3"), 3) << "reads see the batch before it is saved";
    }));
    auto reopened = SqlitePreferenceStore::open(path);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(reopened->getInt("key." + std::to_string(i)), i);
}

// A healthy profile that cannot be written is read as it is, never moved aside, and says why
// nothing is saved.
TEST_F(SqliteStoreTest, ReadOnlyProfilesAreReadAndLeftInPlace) {
    struct Case {
        const char* name;
        mode_t fileMode, dirMode;
        const char* problem;
    };
    // The second case keeps the file writable but not its folder, where SQLite needs to create its
    // journal files, so saving fails there too.
    for (const Case& c :
         {Case{"read-only file", 0444, 0755, "file is read-only"}, Case{"read-only folder", 0644, 0555, "folder is read-only"}}) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        const std::string p = caseDir.path("profile.db");
        makeValidProfile(p, 3);
        const std::string original = readFile(p);
        prefs_test::handOver(p, c.fileMode);
        prefs_test::handOver(caseDir.root().string(), c.dirMode);

        // Root ignores permission bits, so these checks would not meet the read-only modes if they
        // ran with its rights.
        prefs_test::withoutRoot([&] {
            engine::log::clearCaptured();
            auto store = SqlitePreferenceStore::open(p);
            EXPECT_TRUE(isPersistent(store));
            EXPECT_EQ(store->getString("key.2"), std::string(100, 'v'));
            EXPECT_FALSE(store->setInt("Cash", 5));
            EXPECT_EQ(store->getInt("Cash"), 5) << "kept for the run";
            EXPECT_NE(store->saveProblem().find(c.problem), std::string::npos) << store->saveProblem();
            // The failed write adds no second line to the one that reports the problem.
            EXPECT_EQ(logLines().size(), 1u);
        });
        ::chmod(caseDir.root().c_str(), 0755);
        EXPECT_TRUE(asideFilesIn(caseDir.root()).empty());
        EXPECT_EQ(readFile(p), original);
    }
}

} // namespace
