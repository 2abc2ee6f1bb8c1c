#include "game/services/Templates.h"

#include "engine/core/Log.h"

namespace game {

engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Transform*) {
    if (!ref) return nullptr;
    engine::log::warn("template '{}' not copied: content templates are not available in this build", ref.path);
    return nullptr;
}

engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Vec3, engine::Quat, engine::Transform* parent) {
    return spawnTemplate(ref, parent);
}

} // namespace game
