#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace game {

// Copies a template into the active scene at the template's own pose, optionally under a parent;
// null (and a logged error) when the template cannot be loaded, nothing for an empty reference.
engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Transform* parent = nullptr);
// The same at a given pose.
engine::GameObject* spawnTemplate(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                  engine::Transform* parent = nullptr);

} // namespace game
