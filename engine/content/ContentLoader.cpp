/*
 * Turns a scene name, a file or a text into live objects. The entry points differ in where the
 * document comes from, the cache or a direct parse; each reads it as a scene and ends in finish(),
 * which either builds the document or logs and returns its errors.
 */
#include "engine/content/ContentLoader.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"

namespace engine {

namespace {

LoadResult finish(const std::shared_ptr<const Document>& doc, ContentErrors errors, World& world, Transform* parent) {
    LoadResult result;
    if (doc && errors.empty()) {
        result.roots = DocumentBuilder::build(*doc, world, parent);
    } else {
        // Logged first, since the move below gives the list away.
        logContentErrors(errors);
        result.errors = std::move(errors);
    }
    return result;
}

} // namespace

LoadResult ContentLoader::loadScene(std::string_view name, World& world) {
    ContentErrors errors;
    auto doc = ContentLibrary::sceneDocument(name, errors);
    return finish(doc, std::move(errors), world, nullptr);
}

LoadResult ContentLoader::loadFile(const std::filesystem::path& file, World& world, Transform* parent) {
    ContentErrors errors;
    auto doc = ContentLibrary::document(file, DocumentKind::Scene, errors);
    return finish(doc, std::move(errors), world, parent);
}

LoadResult ContentLoader::loadText(std::string_view text, const std::string& file, World& world, Transform* parent) {
    ContentErrors errors;
    std::shared_ptr<const Document> doc = DocumentParser::parse(text, file, DocumentKind::Scene, errors);
    return finish(doc, std::move(errors), world, parent);
}

} // namespace engine
