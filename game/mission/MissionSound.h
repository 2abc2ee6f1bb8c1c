#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"

namespace game {

// The in-mission sound switches: the interface click source and the music source play only while
// their toggles are on, and the toggles show and save the profile's "AmbientSound" and
// "AmbientMusic" set flags. The effect source of the mission is not switched. It works on the
// mission controller's own references.
class MissionSound {
public:
    MissionSound(engine::Ref<engine::AudioSource>& click, engine::Ref<engine::AudioSource>& music,
                 engine::Ref<engine::Toggle>& soundToggle, engine::Ref<engine::Toggle>& musicToggle)
        : click_(click), music_(music), soundToggle_(soundToggle), musicToggle_(musicToggle) {}

    // The toggles show the saved switches (without running their events).
    void showSaved() const;
    // Each source's object is active exactly while its toggle is on.
    void turnSound() const;
    void turnMusic() const;
    // A toggle changed: save it, switch its source, click.
    void saveSound() const;
    void saveMusic() const;
    void click() const;
    void setMusicVolume(float volume) const;

private:
    engine::Ref<engine::AudioSource>& click_;
    engine::Ref<engine::AudioSource>& music_;
    engine::Ref<engine::Toggle>& soundToggle_;
    engine::Ref<engine::Toggle>& musicToggle_;
};

} // namespace game
