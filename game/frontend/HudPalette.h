#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace game {

// The colours of the play display by what they mean. The standard palette is the game's own; the
// colour-blind one never tells two things apart by red against green, and keeps warnings bright.
class HudPalette {
public:
    enum class Kind : int { Standard = 0, ColourBlind = 1 };
    enum class Role : int { Hit = 0, Kill = 1, Breath = 2, Health = 3, Damage = 4 };

    static Kind current();
    // Switches the palette and recolours every PaletteColour in the scene.
    static void use(Kind kind);
    static engine::Vec4 colour(Role role);
    static engine::Vec4 colour(Role role, Kind kind);
};

// Gives its object's graphic the palette's colour for `role`, now and whenever the palette changes.
class PaletteColour : public engine::Component {
public:
    HudPalette::Role role = HudPalette::Role::Hit;
    engine::Ref<engine::Graphic> graphic; // the object's own first graphic when unset

    void OnEnable() override { recolour(); }
    void recolour();
};

} // namespace game
