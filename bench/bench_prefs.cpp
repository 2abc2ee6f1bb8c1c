/*
 * Compares the SQLite preference store with the in-memory one on two workloads: a write followed
 * by a read of the same key, and a read alone. Both workloads take the PreferenceStore interface,
 * so each backend runs identical code. The SQLite runs keep their database in a temporary
 * directory that lasts for one benchmark call.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A profile in a fresh temp directory, removed afterwards.
struct TempProfile {
    std::filesystem::path dir;
    TempProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "longshot-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempProfile() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path() const { return (dir / "profile.db").string(); }
};

void setGetInt(benchmark::State& state, engine::PreferenceStore& store) {
    int i = 0;
    for (auto _ : state) {
        // The value changes each time, so no write repeats what is already stored.
        store.setInt("player.coins", ++i);
        benchmark::DoNotOptimize(store.getInt("player.coins"));
    }
}

void getInt(benchmark::State& state, engine::PreferenceStore& store) {
    for (int k = 0; k < 100; ++k) store.setInt("key." + std::to_string(k), k);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("key.42"));
}

void BM_SqliteSetGetInt(benchmark::State& state) {
    // Declared before the store, so the store is destroyed first and the directory is removed
    // after it.
    TempProfile profile;
    auto store = engine::SqlitePreferenceStore::open(profile.path());
    setGetInt(state, *store);
}

void BM_MemorySetGetInt(benchmark::State& state) {
    auto store = engine::makeMemoryPreferenceStore();
    setGetInt(state, *store);
}

void BM_SqliteGetInt(benchmark::State& state) {
    TempProfile profile;
    auto store = engine::SqlitePreferenceStore::open(profile.path());
    getInt(state, *store);
}

void BM_MemoryGetInt(benchmark::State& state) {
    auto store = engine::makeMemoryPreferenceStore();
    getInt(state, *store);
}

} // namespace

BENCHMARK(BM_SqliteSetGetInt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemorySetGetInt)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_SqliteGetInt)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_MemoryGetInt)->Unit(benchmark::kNanosecond);
