#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "kits/text/TextTyper.h"

#include <string>

namespace game {

// The name-entry panel: a typed prompt, then the input and its OK control; a saved name shows on
// every top bar at once.
class NameManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> namePanel;
    engine::Ref<kits::TextTyper> nameText;     // the prompt
    engine::Ref<engine::GameObject> nameInput; // carries the input field
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> placeholderText; // carries the input's placeholder label
    engine::Ref<engine::GameObject> required;
    engine::Ref<engine::AudioSource> buttonAudioSource;

    void OnEnable() override;

    void Initialization();
    void SetName();
    void EnterNameMethod();
    void ActiveButtons();

private:
    std::string name;
};

} // namespace game
