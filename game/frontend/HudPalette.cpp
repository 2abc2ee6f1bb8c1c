/*
 * Holds one colour table, indexed by palette and role, and pushes its entries into graphics. The
 * palette in force is a single shared value: use() stores it and then has the PaletteColour
 * components it finds look their colour up again, while a component enabled later reads it in its
 * own OnEnable.
 */
#include "game/frontend/HudPalette.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/RunStatics.h"

#include <array>

namespace game {

namespace {

engine::RunStatic<HudPalette::Kind> palette{HudPalette::Kind::Standard};

constexpr int kRoles = 5;
// Standard, then colour-blind safe (after Okabe and Ito's palette): white hits, orange kills,
// sky-blue breath, vermilion health and damage.
constexpr std::array<std::array<engine::Vec4, kRoles>, 2> kColours{{
    {{{1.0f, 1.0f, 1.0f, 0.95f},
      {1.0f, 0.3f, 0.2f, 0.95f},
      {0.4f, 0.8f, 1.0f, 0.9f},
      {0.8f, 0.15f, 0.15f, 1.0f},
      {0.75f, 0.05f, 0.02f, 0.22f}}},
    {{{1.0f, 1.0f, 1.0f, 0.95f},
      {0.9f, 0.62f, 0.0f, 0.95f},
      {0.34f, 0.71f, 0.91f, 0.9f},
      {0.84f, 0.37f, 0.0f, 1.0f},
      {0.84f, 0.37f, 0.0f, 0.25f}}},
}};

} // namespace

HudPalette::Kind HudPalette::current() { return palette; }

void HudPalette::use(Kind kind) {
    // Stored before the walk below, because recolour() reads it back through current().
    palette = kind;
    if (!engine::Engine::hasCurrent()) return;
    for (PaletteColour* p : engine::findObjectsOfType<PaletteColour>(true)) p->recolour();
}

engine::Vec4 HudPalette::colour(Role role, Kind kind) {
    // A negative value turns into a huge unsigned one, so the single upper-bound test also catches
    // it and gives opaque white. Health in the colour-blind palette reads kColours[1][3].
    const auto r = static_cast<std::size_t>(role);
    const auto k = static_cast<std::size_t>(kind);
    return r < kRoles && k < 2 ? kColours[k][r] : engine::Vec4(1.0f);
}

engine::Vec4 HudPalette::colour(Role role) { return colour(role, current()); }

void PaletteColour::recolour() {
    // The graphic found is kept, so later palette changes skip the search.
    if (!graphic) graphic = gameObject().getComponent<engine::Graphic>();
    if (engine::Graphic* g = graphic.get()) g->color = HudPalette::colour(role);
}

[[maybe_unused]] static const bool roleNames =
    engine::registerEnum<HudPalette::Role>("HudRole", {{"Hit", 0}, {"Kill", 1}, {"Breath", 2}, {"Health", 3}, {"Damage", 4}});

LONGSHOT_COMPONENT(PaletteColour) { type.field("role", &PaletteColour::role).field("graphic", &PaletteColour::graphic); }

} // namespace game
