/*
 * Keeps preferences in a sorted map for as long as the store lives. Setters go through put and
 * getters through get, which share the variant's type as the record of how a key was last written.
 * The text in unsaved_ never changes what is stored; it only decides whether writes report
 * success.
 */
#include "engine/prefs/PreferenceStore.h"

#include <map>
#include <variant>

namespace engine {
namespace {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    explicit MemoryPreferenceStore(std::string unsaved) : unsaved_(std::move(unsaved)) {}

    int getInt(std::string_view key) const override { return get<int>(key); }
    float getFloat(std::string_view key) const override { return get<float>(key); }
    std::string getString(std::string_view key) const override { return get<std::string>(key); }
    bool setInt(std::string_view key, int value) override { return put(key, value); }
    bool setFloat(std::string_view key, float value) override { return put(key, value); }
    bool setString(std::string_view key, std::string_view value) override { return put(key, std::string(value)); }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    bool deleteKey(std::string_view key) override {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
        // The answer does not depend on whether the key existed.
        return unsaved_.empty();
    }
    bool deleteAll() override {
        values_.clear();
        return unsaved_.empty();
    }
    std::string saveProblem() const override { return unsaved_; }
    std::vector<PreferenceEntry> entries() const override {
        std::vector<PreferenceEntry> out;
        for (const auto& [key, value] : values_) out.push_back({key, value});
        return out;
    }

private:
    using Value = PreferenceValue;
    bool put(std::string_view key, Value value) {
        // Replaces the type along with the value: after setInt and then setFloat on one key,
        // getInt returns 0.
        values_[std::string(key)] = std::move(value);
        return unsaved_.empty();
    }
    template <class T> T get(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return T{};
        // The stored type must match exactly; an int 3 read as a float gives 0, not 3.
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return T{};
    }
    // std::less<> lets find take a string_view without building a string, and the key order is
    // what keeps entries() sorted.
    std::map<std::string, Value, std::less<>> values_;
    std::string unsaved_;
};

} // namespace

std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore(std::string unsaved) {
    return std::make_unique<MemoryPreferenceStore>(std::move(unsaved));
}

} // namespace engine
