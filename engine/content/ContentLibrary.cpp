#include "engine/content/ContentLibrary.h"

#include "engine/content/ContentPaths.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>
#include <map>
#include <utility>

namespace engine {

namespace {

struct Entry {
    std::shared_ptr<const Document> doc;
    ContentErrors errors;
};

struct Cache {
    std::map<std::pair<std::string, DocumentKind>, Entry> entries;
    std::size_t parses = 0;
};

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

} // namespace

std::shared_ptr<const Document> ContentLibrary::document(const std::filesystem::path& file, DocumentKind kind,
                                                         ContentErrors& errors) {
    Cache& c = cache();
    auto [it, fresh] = c.entries.try_emplace({file.string(), kind});
    if (fresh) {
        ++c.parses;
        if (std::string outside = ContentPaths::checkInside(file); !outside.empty())
            it->second.errors.push_back(ContentError{ContentPaths::display(file), "", std::move(outside)});
        else
            it->second.doc = DocumentParser::parseFile(file, kind, it->second.errors);
    }
    errors.insert(errors.end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.doc;
}

std::shared_ptr<const Document> ContentLibrary::templateDocument(std::string_view path, ContentErrors& errors) {
    if (!usable(path, "template", errors)) return nullptr;
    return document(ContentPaths::resourceFile(path), DocumentKind::Template, errors);
}

std::shared_ptr<const Document> ContentLibrary::sceneDocument(std::string_view name, ContentErrors& errors) {
    if (!usable(name, "scene", errors)) return nullptr;
    return document(ContentPaths::sceneFile(name), DocumentKind::Scene, errors);
}

void ContentLibrary::clear() {
    cache().entries.clear();
    cache().parses = 0;
}

std::size_t ContentLibrary::parseCount() { return cache().parses; }

} // namespace engine
