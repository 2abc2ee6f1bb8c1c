/*
 * Turns a template path into objects in the current engine's world. The four overloads reduce to
 * one call of copy, which fetches the template's document, logs what went wrong if there is none,
 * and otherwise builds it. The overloads with a position and rotation pass a pose; the others pass
 * none, so the builder gets nothing to override the document with.
 */
#include "engine/content/Instantiate.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/DocumentBuilder.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

namespace {

GameObject* copy(std::string_view path, Transform* parent, const std::optional<DocumentBuilder::Pose>& pose) {
    if (path.empty()) {
        log::error("instantiate: empty template reference");
        return nullptr;
    }
    ContentErrors errors;
    auto doc = ContentLibrary::templateDocument(path, errors);
    if (!doc) {
        log::error("instantiate: template '{}' cannot be copied", path);
        logContentErrors(errors);
        return nullptr;
    }
    auto roots = DocumentBuilder::build(*doc, Engine::current().world(), parent, pose);
    // A build that yields no roots becomes null, so callers test one value for every failure
    // handled here.
    return roots.empty() ? nullptr : roots.front();
}

} // namespace

GameObject* instantiate(const TemplateRef& ref, Vec3 position, Quat rotation, Transform* parent) {
    return instantiate(std::string_view(ref.path), position, rotation, parent);
}

GameObject* instantiate(std::string_view path, Vec3 position, Quat rotation, Transform* parent) {
    return copy(path, parent, DocumentBuilder::Pose{position, rotation});
}

GameObject* instantiate(const TemplateRef& ref, Transform* parent) { return instantiate(std::string_view(ref.path), parent); }

GameObject* instantiate(std::string_view path, Transform* parent) { return copy(path, parent, std::nullopt); }

} // namespace engine
