/*
 * Stores each asset type's record under its name; a lookup by C++ type first finds the name, then
 * the record.
 */
#include "engine/content/AssetTypes.h"

#include "engine/core/Log.h"

namespace engine {

AssetTypes& AssetTypes::instance() {
    // Built on first use, so registrations from other files' static initialisers work in any
    // order.
    static AssetTypes types;
    return types;
}

void AssetTypes::add(AssetTypeInfo info) {
    // A duplicate is logged, then replaces the earlier record.
    if (byName_.count(info.name)) log::error("asset type '{}' registered twice", info.name);
    names_[info.type] = info.name;
    std::string name = info.name;
    byName_[std::move(name)] = std::move(info);
}

const AssetTypeInfo* AssetTypes::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const AssetTypeInfo* AssetTypes::find(std::type_index type) const {
    auto it = names_.find(type);
    return it == names_.end() ? nullptr : find(it->second);
}

} // namespace engine
