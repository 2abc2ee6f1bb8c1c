#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace game {

// Copies a template into the active scene at its own pose; nothing for an empty reference.
engine::GameObject* spawnTemplate(const engine::TemplateRef& ref);

} // namespace game
