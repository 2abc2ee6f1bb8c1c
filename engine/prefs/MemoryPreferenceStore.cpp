#include "engine/prefs/PreferenceStore.h"

#include <map>
#include <variant>

namespace engine {
namespace {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    int getInt(std::string_view key) const override { return get<int>(key); }
    float getFloat(std::string_view key) const override { return get<float>(key); }
    std::string getString(std::string_view key) const override { return get<std::string>(key); }
    void setInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    void setString(std::string_view key, std::string_view value) override { values_[std::string(key)] = std::string(value); }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    void deleteKey(std::string_view key) override {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void deleteAll() override { values_.clear(); }

private:
    template <class T> T get(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return T{};
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return T{};
    }
    std::map<std::string, std::variant<int, float, std::string>, std::less<>> values_;
};

} // namespace

std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore() { return std::make_unique<MemoryPreferenceStore>(); }

} // namespace engine
