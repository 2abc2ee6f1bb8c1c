#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// When a level is played: at dusk and night lamps and windows light up (materials' `glow`,
// lights marked `nightOnly`); at night the sky shows stars.
enum class TimeOfDay : int { Day = 0, Dusk = 1, Night = 2 };
// What the air holds: haze softens the distance and the sun, rain falls round the view and wets
// the surfaces.
enum class Weather : int { Clear = 0, Haze = 1, Rain = 2 };

// The look of a scene's air: linear distance fog, the sky gradient behind everything, the time of
// day and the weather. The renderer uses the enabled one made last, so a level copied into a scene
// brings its own air; without one cameras clear to their background colour and nothing is fogged.
class RenderSettings : public Component {
public:
    bool fog = true;
    Vec3 fogColor{0.72f, 0.78f, 0.84f};
    float fogStartDistance = 60.0f;
    float fogEndDistance = 400.0f;
    Vec3 skyTopColor{0.27f, 0.47f, 0.78f};
    Vec3 skyHorizonColor{0.72f, 0.80f, 0.88f};
    Vec3 skyGroundColor{0.42f, 0.40f, 0.36f};
    TimeOfDay timeOfDay = TimeOfDay::Day;
    Weather weather = Weather::Clear;

    // Dusk or night: the lights of the town are on.
    bool lightsOn() const { return timeOfDay != TimeOfDay::Day; }

    static RenderSettings* current();
};

} // namespace engine
