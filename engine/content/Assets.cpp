/*
 * Turns a content path into a shared asset object. loadAny() checks the path and consults the
 * running engine's cache; on a first visit parseFile() reads the text and parseText() checks it
 * against the registered type and builds the object. Failures are cached with their message too,
 * so a bad file is not read again by loadAny() until clear() or a new engine.
 */
#include "engine/content/Assets.h"

#include "engine/content/AssetTypes.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/FieldBinder.h"
#include "engine/content/FieldReader.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Once loading is false, either asset is set or problem says why it is not.
struct CacheEntry {
    bool loading = true; // set while the file is being read: a second visit is a cycle
    std::shared_ptr<Asset> asset;
    std::string problem;
};

using Cache = std::map<std::string, CacheEntry>;
// Only the address matters: it identifies this cache among the run's statics.
const char cacheKey = 0;

// The running engine's: a new engine reads every asset afresh.
Cache& cache() {
    return Engine::current().runStatics().get<Cache>(&cacheKey, [] { return Cache{}; });
}

// Quotes just the first error: with three, the text ends in "(and 2 more)".
std::string summarise(const std::string& path, const ContentErrors& errors) {
    if (errors.empty()) return fmt::format("asset '{}' is invalid", path);
    std::string text = fmt::format("asset '{}' is invalid: {}", path, errors.front().format());
    if (errors.size() > 1) text += fmt::format(" (and {} more)", errors.size() - 1);
    return text;
}

} // namespace

std::shared_ptr<Asset> Assets::loadAny(std::string_view path, std::string* problem) {
    std::string why;
    std::shared_ptr<Asset> asset;
    if (std::string bad = ContentPaths::check(path); !bad.empty()) {
        why = fmt::format("{}: '{}'", bad, path);
    } else {
        const std::filesystem::path file = ContentPaths::assetFile(path);
        const std::string key = file.string();
        // The entry goes in before the file is parsed, so a nested load of the same file finds it
        // still loading instead of recursing without end.
        auto [it, fresh] = cache().try_emplace(key);
        if (fresh) {
            // With an error code, is_regular_file() returns false rather than throwing, so a
            // failed lookup is reported as not found.
            std::error_code ec;
            ContentErrors errors;
            if (!std::filesystem::is_regular_file(file, ec))
                it->second.problem = fmt::format("asset '{}' not found (expected {})", path, ContentPaths::display(file));
            else if (std::string outside = ContentPaths::checkInside(file); !outside.empty())
                it->second.problem = fmt::format("asset '{}': {}", path, outside);
            else if (!(it->second.asset = parseFile(file, std::string(path), errors)))
                it->second.problem = summarise(std::string(path), errors);
            // parseFile may have loaded other assets; the map's nodes stay where they are.
            it->second.loading = false;
        } else if (it->second.loading) {
            // If A refers to B and B back to A, the inner load of A gets null here. The outer load
            // then replaces this text if it fails, and ignores it if it succeeds.
            it->second.problem = fmt::format("asset '{}' refers back to itself", path);
        }
        asset = it->second.asset;
        why = it->second.problem;
    }
    if (!asset && problem) *problem = why;
    return asset;
}

std::shared_ptr<Asset> Assets::parseFile(const std::filesystem::path& file, std::string path, ContentErrors& errors) {
    const std::string shown = ContentPaths::display(file);
    ParseContext ctx(shown, errors);
    std::string text;
    if (!ctx.readFile(file.string(), text)) return nullptr;
    return parseText(text, std::move(path), shown, errors);
}

std::shared_ptr<Asset> Assets::parseText(std::string_view text, std::string path, const std::string& file,
                                         ContentErrors& errors) {
    ParseContext ctx(file, errors);
    JsonArena arena;
    Json doc;
    if (!ctx.parseJson(text, doc)) return nullptr;
    if (!doc.is_object()) {
        ctx.expected("an asset {\"type\": \"<name>\", \"fields\": {...}}", doc);
        return nullptr;
    }
    const AssetTypeInfo* type = nullptr;
    const Json* fields = nullptr;
    // Errors are gathered without stopping, so one pass reports every bad key.
    for (const auto& [key, value] : doc.items()) {
        auto scope = ctx.at(key);
        if (key == "type") {
            if (!value.is_string())
                ctx.expected("an asset type name", value);
            else if (!(type = AssetTypes::instance().find(value.get_ref<const std::string&>())))
                ctx.error(fmt::format("unknown asset type '{}'", value.get_ref<const std::string&>()));
        } else if (key == "fields") {
            // Read after the loop, because "type" may come later in the file.
            fields = &value;
        } else {
            ctx.error(fmt::format("unknown key '{}' (expected \"type\" and \"fields\")", key));
        }
    }
    if (!doc.contains("type")) ctx.error("missing \"type\"");
    // A type with its own parser bypasses the field reader and binder. Without "fields", even such
    // a type falls through to create() and keeps its defaults.
    if (type && fields && type->parse) {
        auto scope = ctx.at("fields");
        std::string problem;
        std::shared_ptr<Asset> asset = type->parse(*fields, problem);
        if (!asset) {
            // A parser may fail without a message; a general one keeps the failure visible in the
            // errors.
            ctx.error(problem.empty() ? std::string("not a valid ") + type->name : problem);
            return nullptr;
        }
        // Even a parsed asset is dropped if another key was wrong, such as an unknown one beside
        // "type" and "fields".
        if (ctx.errorCount() > 0) return nullptr;
        asset->path = std::move(path);
        return asset;
    }
    FieldValue values;
    if (type && fields) {
        auto scope = ctx.at("fields");
        // An exception while reading becomes a content error, so the load fails like that of any
        // other bad file.
        try {
            FieldReader(ctx, nullptr, nullptr).readMembers(*fields, type->fields, type->name, values);
        } catch (const std::exception& e) {
            ctx.error(fmt::format("{}: {}", ParseContext::kInternalError, e.what()));
        }
    }
    // Past this point type is not null: a missing, non-string or unknown type has each added an
    // error. Creating the object only now means a half-filled asset is never returned.
    if (ctx.errorCount() > 0) return nullptr;
    std::shared_ptr<Asset> asset = type->create();
    asset->path = std::move(path);
    FieldBinder binder;
    // members and items run in parallel. self() converts the Asset pointer to the concrete class,
    // whose address may differ from that of its base.
    for (std::size_t i = 0; i < values.members.size(); ++i)
        binder.write(*values.members[i]->type, values.items[i], values.members[i]->address(type->self(asset.get())));
    return asset;
}

// Objects still held elsewhere stay alive; only later loads read afresh. Not to be called during a
// load, as loadAny() holds an iterator into this map.
void Assets::clear() { cache().clear(); }

} // namespace engine
