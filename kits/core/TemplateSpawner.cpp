/*
 * Routes template copies through the running engine's installed copier, or through
 * engine::instantiate when there is none.
 */
#include "kits/core/TemplateSpawner.h"

#include "engine/content/Instantiate.h"
#include "engine/runtime/Engine.h"

namespace kits {

void TemplateSpawner::install(Copier fn) {
    engine::Providers& providers = engine::Engine::current().providers();
    if (fn)
        providers.own<Copier>(std::make_unique<Copier>(std::move(fn)));
    else
        providers.set<Copier>(nullptr);
}

engine::GameObject* TemplateSpawner::spawn(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                           engine::Transform* parent) {
    // Checked first, so an installed copier is not called with an empty reference.
    if (!ref) return nullptr;
    // The copier's result is returned as it is, null included.
    if (const Copier* copier = engine::provider<Copier>()) return (*copier)(ref, position, rotation, parent);
    return engine::instantiate(ref, position, rotation, parent);
}

} // namespace kits
