#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Key-value store behind the player profile. Keys keep the type they were last written with;
// reading a key as another type, or an absent key, yields the type's zero value.
// Every write is durable when the call returns (for the persistent backend).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int getInt(std::string_view key) const = 0;
    virtual float getFloat(std::string_view key) const = 0;
    virtual std::string getString(std::string_view key) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
};

// In-memory store for tests and for runs that must not touch the disk.
std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore();

} // namespace engine
