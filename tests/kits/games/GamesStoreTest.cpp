/*
 * Opens the games store on a file in a temporary folder and checks its rules for progress, scores,
 * the signed-in player and damaged storage. A test opens the store by path and then reads back
 * through the same object, or through a second one opened later on the same file. The fixture
 * creates the folder beforehand, because one test writes a bad file there before any store exists.
 */
#include "kits/games/GamesStore.h"

#include "support/EngineFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class GamesStoreTest : public testsupport::EngineTest {
protected:
    GamesStoreTest() : dir(fs::temp_directory_path() / ("longshot-games-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~GamesStoreTest() override { fs::remove_all(dir); }
    std::string path() const { return (dir / "profile.games.db").string(); }
    fs::path dir;
};

TEST_F(GamesStoreTest, ProgressNeverGoesDownAndScoresKeepEachPlayersBest) {
    auto store = kits::GamesStore::open(path());
    ASSERT_TRUE(store && store->persistent());
    // Each pair is the reported value and the one held afterwards: 40 is stored, 25 is lower and
    // changes nothing, 250 is cut to 100, and -5 leaves the 100 alone.
    const std::pair<double, double> reports[] = {{40, 40}, {25, 40}, {250, 100}, {-5, 100}};
    for (auto [reported, held] : reports) {
        store->reportProgress("hunter", reported);
        EXPECT_DOUBLE_EQ(store->progress("hunter"), held) << reported;
    }
    // NaN compares false with every number, so it has to be refused explicitly; the false result
    // shows that it was.
    EXPECT_FALSE(store->reportProgress("hunter", std::nan("")));
    EXPECT_DOUBLE_EQ(store->progress("never reported"), 0);

    store->reportScore("max", "Ace", 900);
    store->reportScore("max", "Ace", 700);
    store->reportScore("max", "Kestrelwick", 1250);
    store->reportScore("other", "Ace", 5);
    // Only the best score of each player counts, so the 700 does not replace the 900. The board
    // named "other" stays out of this one, and the highest score comes first.
    const auto top = store->top("max", 10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].player, "Kestrelwick");
    EXPECT_EQ(top[0].score, 1250);
    EXPECT_EQ(top[1].score, 900);
    EXPECT_EQ(store->top("max", 1).size(), 1u);
}

// Names and ids are values, never SQL: what goes in comes out as it was, and the tables stay.
TEST_F(GamesStoreTest, NamesAndIdsAreStoredAsTheyAre) {
    auto store = kits::GamesStore::open(path());
    // The quote would end a text literal if the name were pasted into a statement. Bound as a
    // value, it is merely a character.
    const std::string name = "Robert'); DROP TABLE scores;--";
    ASSERT_TRUE(store->signIn(name));
    EXPECT_EQ(store->signedInPlayer(), name);
    ASSERT_TRUE(store->reportScore("x' OR '1'='1", name, 3));
    // Pasted into a query, the id used above would match every board. As a value it names just
    // one, so "max" has no scores.
    EXPECT_TRUE(store->top("max", 10).empty());
    ASSERT_EQ(store->top("x' OR '1'='1", 10).size(), 1u);
    EXPECT_EQ(store->top("x' OR '1'='1", 10)[0].player, name);
}

TEST_F(GamesStoreTest, WhatIsKeptIsThereAtTheNextStart) {
    {
        // The inner scope destroys the first store before the second opens the file, as a restart
        // would.
        auto store = kits::GamesStore::open(path());
        store->signIn("Kestrelwick");
        store->reportProgress("login", 100);
    }
    auto again = kits::GamesStore::open(path());
    EXPECT_EQ(again->signedInPlayer(), "Kestrelwick");
    EXPECT_DOUBLE_EQ(again->progress("login"), 100);
}

TEST_F(GamesStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // store opens the file.
    std::ofstream(path()) << "this is not a database, but it is somebody's file";
    auto store = kits::GamesStore::open(path());
    ASSERT_TRUE(store && store->persistent());
    EXPECT_TRUE(store->signedInPlayer().empty());
    EXPECT_TRUE(store->reportProgress("login", 100));
    int moved = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        moved += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(moved, 1);
}

TEST_F(GamesStoreTest, WithoutAUsableFileTheStoreLastsTheRun) {
    fs::create_directories(path()); // a folder where the file should be
    auto store = kits::GamesStore::open(path());
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->persistent());
    // The store still accepts and returns values with no file behind it; persistent() tells the
    // caller that they will not outlast the run.
    EXPECT_TRUE(store->reportProgress("login", 100));
    EXPECT_DOUBLE_EQ(store->progress("login"), 100);
    EXPECT_TRUE(fs::is_directory(path())) << "left as it was";
}

} // namespace
