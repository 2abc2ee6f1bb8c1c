#pragma once

#include "engine/content/ContentError.h"
#include "engine/content/Document.h"
#include "engine/content/DocumentParser.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// Parsed documents by file, each parsed once per engine and shared (a template copied a thousand
// times is read once). A file that failed keeps its errors, so asking again reports them again
// without reading it again. The cache is the running engine's.
class ContentLibrary {
public:
    static std::shared_ptr<const Document> document(const std::filesystem::path& file, DocumentKind kind, ContentErrors& errors);
    // The template at a content path ("Map 1/Missions/Level (3)").
    static std::shared_ptr<const Document> templateDocument(std::string_view path, ContentErrors& errors);
    // The scene document <root>/scenes/<name>.json.
    static std::shared_ptr<const Document> sceneDocument(std::string_view name, ContentErrors& errors);

    // Forgets every document the running engine parsed (a changed content root).
    static void clear();
    // Files the running engine parsed since it started (or the last clear).
    static std::size_t parseCount();
};

} // namespace engine
