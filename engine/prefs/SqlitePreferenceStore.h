#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Profile store kept in one SQLite file (WAL journal, synchronous=FULL). Every set/delete is
// committed and synced before the call returns, so a killed process keeps every write it finished;
// a batch is one transaction. A write that fails (full disk, locked file) is kept for the run, read
// back as written, and saved with the next write that gets through.
// Not thread-safe: use a store from one thread at a time.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the profile at path, creating it and any missing parent directories. Never returns null.
    // - A file that is not a usable profile (not a database, damaged, foreign or newer schema) is
    //   moved, with its -wal/-shm/-journal files, to "<path>.corrupt-<UTC time>" (an existing file
    //   is never replaced) and a fresh profile is started at path. One warning.
    // - A healthy file that cannot be written (it or its folder is read-only) is read as it is and
    //   never moved; its writes are kept for the run only and saveProblem() says why. One warning.
    // - If no profile can be used at path (a folder in its place, a directory that cannot be
    //   created, a file locked by another process or unreadable, moving aside failed, ...), the
    //   result is an in-memory store that reports why as its save problem. One error. The file,
    //   if any, is left as it was.
    // Callers that need to know which one they got can dynamic_cast to SqlitePreferenceStore.
    static std::unique_ptr<PreferenceStore> open(const std::string& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::string& path() const { return path_; }

    int getInt(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    std::string getString(std::string_view key) const override;

    bool setInt(std::string_view key, int value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    bool deleteKey(std::string_view key) override;
    bool deleteAll() override;

    bool batch(const std::function<void()>& writes) override;
    std::string saveProblem() const override { return problem_; }
    std::vector<PreferenceEntry> entries() const override;

    struct Connection;

private:
    using Value = std::variant<int, float, std::string>;

    SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection, std::string readOnly);

    // The value a write of this run left for key that is not on disk yet (nullopt: deleted), or
    // null when the file has the last word.
    const std::optional<Value>* unsaved(std::string_view key) const;
    template <class T> static T unsavedAs(const std::optional<Value>& value);
    bool put(std::string_view key, std::optional<Value> value);
    // The file holds exactly this value for key and nothing of this run is waiting to replace it.
    bool alreadyStored(std::string_view key, const Value& value) const;
    bool save();
    int writePending();
    int writeRow(std::string_view key, const std::optional<Value>& value);

    std::string path_;
    std::unique_ptr<Connection> db_;
    bool readOnly_ = false;
    std::string problem_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_; // written this run, not saved yet
    bool clearAll_ = false;                                            // a wipe not saved yet
    int batchDepth_ = 0;
};

} // namespace engine
