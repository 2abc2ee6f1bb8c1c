/*
 * Answers requests for documents from a cache that belongs to the running engine. A content path
 * is checked, mapped to a file and looked up by file and kind; on a miss the parser fills the new
 * entry. Parsing can come back here for the templates a document instances, so entries are added
 * while others are still being filled. Failures are kept like successes, and their errors are
 * handed out with each answer.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/ContentPaths.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

// While its file is being parsed an entry has neither document nor errors; a template that reaches
// itself is recognised by that.
struct Entry {
    std::shared_ptr<const Document> doc;
    ContentErrors errors;
};

struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

struct Cache {
    // A std::map, since its nodes stay put: parsing one file can insert entries for its templates
    // while a reference to the first is held, and `templates` keeps pointers to them. The kind is
    // in the key because a file may pass as a scene and fail as a template.
    std::map<std::pair<std::string, DocumentKind>, Entry> entries;
    // Templates by content path under `templatesRoot`: a level instances a few dozen templates
    // hundreds of times, and each look-up by file would build and compare the whole file path.
    std::unordered_map<std::string, const Entry*, PathHash, std::equal_to<>> templates;
    std::string templatesRoot;
    std::size_t parses = 0;
};

// Only its address counts, as the key of the engine's slot for the cache.
const char cacheKey = 0;

// The running engine's: a new engine parses every document afresh.
Cache& cache() {
    return Engine::current().runStatics().get<Cache>(&cacheKey, [] { return Cache{}; });
}

// Paths from code are held to the same rule as paths from documents.
bool usable(std::string_view path, std::string_view what, ContentErrors& errors) {
    std::string problem = ContentPaths::check(path);
    if (problem.empty()) return true;
    errors.push_back(ContentError{std::string(path), "", fmt::format("not a valid {} path: {}", what, problem)});
    return false;
}

// The file's entry, parsed when first asked for.
const Entry& entry(Cache& c, const std::filesystem::path& file, DocumentKind kind) {
    auto [it, fresh] = c.entries.try_emplace({file.string(), kind});
    if (fresh) {
        ++c.parses;
        if (std::string outside = ContentPaths::checkInside(file); !outside.empty())
            it->second.errors.push_back(ContentError{ContentPaths::display(file), "", std::move(outside)});
        else
            it->second.doc = DocumentParser::parseFile(file, kind, it->second.errors);
    }
    return it->second;
}

std::shared_ptr<const Document> answer(const Entry& e, ContentErrors& errors) {
    errors.insert(errors.end(), e.errors.begin(), e.errors.end());
    return e.doc;
}

} // namespace

std::shared_ptr<const Document> ContentLibrary::document(const std::filesystem::path& file, DocumentKind kind,
                                                         ContentErrors& errors) {
    return answer(entry(cache(), file, kind), errors);
}

std::shared_ptr<const Document> ContentLibrary::templateDocument(std::string_view path, ContentErrors& errors) {
    Cache& c = cache();
    // Under another root the same content path means another file, so the short names are dropped;
    // `entries` can stay, being keyed by file name.
    if (c.templatesRoot != ContentPaths::root().native()) {
        c.templates.clear();
        c.templatesRoot = ContentPaths::root().native();
    }
    if (auto known = c.templates.find(path); known != c.templates.end()) return answer(*known->second, errors);
    if (!usable(path, "template", errors)) return nullptr;
    const Entry& e = entry(c, ContentPaths::resourceFile(path), DocumentKind::Template);
    c.templates.emplace(std::string(path), &e);
    return answer(e, errors);
}

std::shared_ptr<const Document> ContentLibrary::sceneDocument(std::string_view name, ContentErrors& errors) {
    if (!usable(name, "scene", errors)) return nullptr;
    return document(ContentPaths::sceneFile(name), DocumentKind::Scene, errors);
}

void ContentLibrary::clear() {
    // The pointers go first, then the entries they point to. Documents already handed out live on
    // through their shared_ptr.
    cache().templates.clear();
    cache().entries.clear();
    cache().parses = 0;
}

std::size_t ContentLibrary::parseCount() { return cache().parses; }

} // namespace engine
