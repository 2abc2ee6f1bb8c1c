#include "kits/core/TemplateSpawner.h"

#include "engine/content/Instantiate.h"

namespace kits {

namespace {
TemplateSpawner::Copier& copier() {
    static TemplateSpawner::Copier fn;
    return fn;
}
} // namespace

void TemplateSpawner::install(Copier fn) { copier() = std::move(fn); }

engine::GameObject* TemplateSpawner::spawn(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                           engine::Transform* parent) {
    if (!ref) return nullptr;
    if (copier()) return copier()(ref, position, rotation, parent);
    return engine::instantiate(ref, position, rotation, parent);
}

} // namespace kits
