#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

namespace game {

// The menu's settings panel: sound, music, the colour switch and the quality presets. Every
// change is saved and applied at once.
class Settings : public engine::Component {
public:
    engine::Ref<engine::Toggle> AmbientSound;
    engine::Ref<engine::Toggle> AmbientMusic;
    engine::Ref<engine::Toggle> amplifyColor;
    engine::Ref<engine::Toggle> lowQualityToggle;
    engine::Ref<engine::Toggle> midQualityToggle;
    engine::Ref<engine::Toggle> highQualityToggle;
    engine::Ref<engine::Toggle> lowResToggle;
    engine::Ref<engine::Toggle> medResToggle;
    engine::Ref<engine::Toggle> highResToggle;
    engine::Ref<engine::GameObject> loadingQuality;
    engine::Ref<engine::AudioSource> buttonAudioSource;
    engine::Ref<engine::AudioSource> bgMusicAudioSource;

    void OnEnable() override;

    void Initialization();
    void Set_AmbientSound();
    void Set_AmbientMusic();
    void Set_AmplifyColor();
    void SetQualityLevel(int id);
    void HideQuality();

private:
    void InitQuality();
    void TurnSound();
    void TurnMusic();
    void click();
};

} // namespace game
