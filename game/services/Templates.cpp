/*
 * Copies templates into the scene through the engine, returning early on an empty reference so
 * that the engine is never asked to instantiate one.
 */
#include "game/services/Templates.h"

#include "engine/content/Instantiate.h"

namespace game {

engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Transform* parent) {
    if (!ref) return nullptr;
    return engine::instantiate(ref, parent);
}

engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                  engine::Transform* parent) {
    if (!ref) return nullptr;
    return engine::instantiate(ref, position, rotation, parent);
}

} // namespace game
