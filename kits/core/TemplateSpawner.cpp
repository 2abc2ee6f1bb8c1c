#include "kits/core/TemplateSpawner.h"

#include "engine/core/Log.h"

namespace kits {

namespace {
TemplateSpawner::Copier& copier() {
    static TemplateSpawner::Copier fn;
    return fn;
}
} // namespace

void TemplateSpawner::install(Copier fn) { copier() = std::move(fn); }

bool TemplateSpawner::installed() { return static_cast<bool>(copier()); }

engine::GameObject* TemplateSpawner::spawn(const engine::TemplateRef& ref, engine::Vec3 position, engine::Quat rotation,
                                           engine::Transform* parent) {
    if (!ref) return nullptr;
    if (!copier()) {
        engine::log::warn("template '{}' not copied: no template copier installed", ref.path);
        return nullptr;
    }
    return copier()(ref, position, rotation, parent);
}

} // namespace kits
