#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>

namespace kits {

// How kits copy content templates (hit particles, broken props). The content layer installs the
// real copier; until then a copy request is logged and yields nothing, and callers skip the step.
class TemplateSpawner {
public:
    using Copier = std::function<engine::GameObject*(const engine::TemplateRef&, engine::Vec3 position, engine::Quat rotation,
                                                     engine::Transform* parent)>;

    static void install(Copier copier);
    static bool installed();
    // A copy at the given world pose, under `parent` when given; null for an empty reference or
    // when nothing can copy templates.
    static engine::GameObject* spawn(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                     engine::Transform* parent = nullptr);
};

} // namespace kits
