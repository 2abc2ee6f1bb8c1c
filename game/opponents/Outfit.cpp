/*
 * Repaints a character's meshes on start with one shirt and one trouser colour. Both are chosen by
 * hashing the position, and an empty list leaves its garment's paint as it is.
 */
#include "game/opponents/Outfit.h"

#include "engine/reflect/Registry.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <cstdint>

namespace game {

namespace {

// The tolerance absorbs small rounding differences between colours; alpha is ignored.
bool same(engine::Vec4 a, engine::Vec3 b) { return glm::length(engine::Vec3(a) - b) < 0.01f; }

// A stable pick from a position: the same spot gives the same choice.
std::size_t pick(engine::Vec3 at, std::uint32_t salt, std::size_t count) {
    // Rounds to quarter units: 1.2 and 1.3 both become 5, so they give the same choice.
    auto q = [](float v) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v * 4.0f))); };
    std::uint32_t h = q(at.x) * 73856093u ^ q(at.y) * 19349663u ^ q(at.z) * 83492791u ^ salt * 2654435761u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return count ? h % count : 0;
}

} // namespace

void Outfit::Start() {
    const engine::Vec3 at = transform().position();
    const bool shirt = !shirts.empty(), trouser = !trousers.empty();
    // Different salts keep the shirt and trouser picks from being tied together.
    const engine::Vec3 top = shirt ? shirts[pick(at, 1, shirts.size())] : shirtColor;
    const engine::Vec3 legs = trouser ? trousers[pick(at, 2, trousers.size())] : trouserColor;
    for (engine::MeshRenderer* r : gameObject().getComponentsInChildren<engine::MeshRenderer>(true)) {
        engine::Vec4& c = r->material.color;
        // One repaint per mesh: a new shirt colour that equals trouserColor is not painted over.
        if (shirt && same(c, shirtColor))
            c = engine::Vec4(top, c.a);
        else if (trouser && same(c, trouserColor))
            c = engine::Vec4(legs, c.a);
    }
}

LONGSHOT_COMPONENT(Outfit) {
    type.field("shirtColor", &Outfit::shirtColor)
        .field("trouserColor", &Outfit::trouserColor)
        .field("shirts", &Outfit::shirts)
        .field("trousers", &Outfit::trousers);
}

} // namespace game
