#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
struct PreferenceEntry {
    std::string key;
    PreferenceValue value;
};

// Key-value store behind the player profile. Keys keep the type they were last written with;
// reading a key as another type, or an absent key, yields the type's zero value.
//
// Writes return whether they reached the disk (for the persistent backend: committed and synced
// before the call returns). A write that did not is still kept for this run, so reads see it, and
// is tried again with the next write; saveProblem() says why writes are not being saved.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;

    virtual bool setInt(std::string_view key, int value) = 0;
    virtual bool setFloat(std::string_view key, float value) = 0;
    virtual bool setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual bool deleteKey(std::string_view key) = 0;
    virtual bool deleteAll() = 0;

    // Runs `writes` (calls of the setters above) as one: on disk either all of them or none, even
    // if the process dies halfway. Returns whether they were saved.
    virtual bool batch(const std::function<void()>& writes) {
        writes();
        return saveProblem().empty();
    }

    // Every key with its value and type, sorted by key (a recording's starting profile).
    virtual std::vector<PreferenceEntry> entries() const = 0;

    // Why writes are not being saved, in words for the player ("the disk is full"); empty while
    // they are.
    virtual std::string saveProblem() const { return {}; }
};

// In-memory store for tests and for runs that must not touch the disk. Given a reason, it stands
// in for a profile that could not be opened: it keeps every value for the run, reports `unsaved`
// as its save problem and every write as not saved.
std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore(std::string unsaved = {});

} // namespace engine
