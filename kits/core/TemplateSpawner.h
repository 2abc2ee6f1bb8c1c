#pragma once

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <functional>

namespace kits {

// How kits copy content templates (hit particles, broken props): through the content loader,
// unless another copier is installed in the running engine (tests, tools). A template that cannot
// be copied yields null and callers skip the step.
class TemplateSpawner {
public:
    using Copier = std::function<engine::GameObject*(const engine::TemplateRef&, engine::Vec3 position, engine::Quat rotation,
                                                     engine::Transform* parent)>;

    // An empty copier goes back to the content loader.
    static void install(Copier copier);
    // A copy at the given world pose, under `parent` when given; null for an empty reference.
    static engine::GameObject* spawn(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                     engine::Transform* parent = nullptr);
};

} // namespace kits
