#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace game {

// A flicker on appearing: after a short random wait the graphic flips, then blinks faster and
// faster for a random while and ends shown.
class Blink : public engine::Component {
public:
    engine::Ref<engine::Graphic> imageToToggle;
    float interval = 1.0f;
    bool defaultState = true;
    float BeforeStart = 0;
    engine::AssetRef<engine::AudioClip> clip; // may be absent

    void OnEnable() override;

private:
    engine::Routine flicker(float wait);
};

} // namespace game
