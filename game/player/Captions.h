#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/runtime/RunStatics.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace game {

// Captions of the sounds a player who cannot hear would miss (gunfire and where it comes from,
// the last seconds' alarm, screams, being hit): every sound whose clip has a caption shows it for
// a few seconds while the player's Captions option is on. Clips with `captionPlace` say where
// they sound from the player's view: ahead, behind, left or right.
class Captions : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    float seconds = 2.5f; // real seconds a caption stays
    int lines = 3;        // the newest ones

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnSound(const engine::AudioClip& clip, engine::Vec3 position);
    // Where `position` lies from a view at `eye` looking along `forward` (y up).
    static std::string place(engine::Vec3 eye, engine::Vec3 forward, engine::Vec3 position);

private:
    struct Line {
        std::string text;
        double until;
    };
    std::vector<Line> shown_;
    engine::RunEvent<const engine::AudioClip&, engine::Vec3>::Id listener_ = 0;
};

} // namespace game
