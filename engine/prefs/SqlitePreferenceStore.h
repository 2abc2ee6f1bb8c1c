#pragma once

#include "engine/prefs/PreferenceStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Profile store kept in one SQLite file (WAL journal, synchronous=FULL). Every set/delete is
// committed and synced before the call returns, so a killed process keeps every write it finished.
// Not thread-safe: use a store from one thread at a time.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens the profile at path, creating it and any missing parent directories. Never returns null.
    // - A file that is not a usable profile (not a database, damaged, foreign or newer schema,
    //   read-only) is moved, with its -wal/-shm/-journal files, to "<path>.corrupt-<UTC time>"
    //   (an existing file is never replaced) and a fresh profile is started at path. One warning.
    // - If no profile can be used at path (directory cannot be created, file locked by another
    //   process, disk full, moving aside failed, ...), the result is an in-memory store whose
    //   changes are lost at exit. One error. The file, if any, is left as it was.
    // Callers that need to know which one they got can dynamic_cast to SqlitePreferenceStore.
    static std::unique_ptr<PreferenceStore> open(const std::string& path);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    const std::string& path() const { return path_; }

    int getInt(std::string_view key) const override;
    float getFloat(std::string_view key) const override;
    std::string getString(std::string_view key) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    struct Connection;

private:
    SqlitePreferenceStore(std::string path, std::unique_ptr<Connection> connection);

    std::string path_;
    std::unique_ptr<Connection> db_;
};

} // namespace engine
