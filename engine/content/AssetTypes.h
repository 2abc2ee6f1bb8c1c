#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/Field.h"

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Reflection record of one asset class: its name in asset files, a factory and its fields.
struct AssetTypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    std::function<std::shared_ptr<Asset>()> create;
    void* (*self)(Asset*) = nullptr; // what the fields' address functions expect
    std::vector<FieldInfo> fields;
    // Asset types with a format of their own read their "fields" object themselves; null with
    // `error` (a JSON pointer inside "fields" and what is wrong) when it is bad.
    std::function<std::shared_ptr<Asset>(const nlohmann::json& fields, std::string& error)> parse;
};

// Every asset type content can name ({"type": "GameData", "fields": {...}}).
class AssetTypes {
public:
    static AssetTypes& instance();
    void add(AssetTypeInfo info);
    const AssetTypeInfo* find(std::string_view name) const;
    const AssetTypeInfo* find(std::type_index type) const;

private:
    std::map<std::string, AssetTypeInfo, std::less<>> byName_;
    std::map<std::type_index, std::string> names_;
};

// Registers an asset class T (derived from engine::Asset, default constructible); its fields are
// declared as a record's are.
template <class T> bool registerAssetType(std::string name, void (*reflect)(StructBuilder<T>&)) {
    static_assert(std::is_base_of_v<Asset, T>, "asset types derive from engine::Asset");
    StructInfo fields{name, std::type_index(typeid(T)), {}};
    StructBuilder<T> builder(fields);
    if (reflect) reflect(builder);
    AssetTypes::instance().add(AssetTypeInfo{std::move(name),
                                             std::type_index(typeid(T)),
                                             [] { return std::shared_ptr<Asset>(std::make_shared<T>()); },
                                             [](Asset* a) -> void* { return static_cast<T*>(a); },
                                             std::move(fields.fields),
                                             {}});
    return true;
}

// Registers an asset class whose "fields" object has a format of its own (an animator controller).
template <class T>
bool registerAssetParser(std::string name, std::function<std::shared_ptr<T>(const nlohmann::json&, std::string&)> parse) {
    static_assert(std::is_base_of_v<Asset, T>, "asset types derive from engine::Asset");
    AssetTypeInfo info{name,
                       std::type_index(typeid(T)),
                       [] { return std::shared_ptr<Asset>(std::make_shared<T>()); },
                       [](Asset* a) -> void* { return static_cast<T*>(a); },
                       {},
                       {}};
    info.parse = [parse](const nlohmann::json& j, std::string& error) -> std::shared_ptr<Asset> { return parse(j, error); };
    AssetTypes::instance().add(std::move(info));
    return true;
}

} // namespace engine

// Registers an asset class from its own .cpp file, inside the class's namespace:
//   LONGSHOT_ASSET(GameData) { type.field("gunPrice", &GameData::gunPrice); }
#define LONGSHOT_ASSET(Type)                                                                                                     \
    static void longshotReflectAsset_##Type(::engine::StructBuilder<Type>& type);                                                \
    [[maybe_unused]] static const bool longshotAssetRegistered_##Type =                                                          \
        ::engine::registerAssetType<Type>(#Type, &longshotReflectAsset_##Type);                                                  \
    static void longshotReflectAsset_##Type([[maybe_unused]] ::engine::StructBuilder<Type>& type)
