/*
 * Runs the name-entry panel from a blank state to a saved name. Enabling it empties the prompt and
 * the input, hides the input, the OK control and the `required` object, then schedules two delayed
 * calls: typing of the prompt starts first and the controls appear later. SetName cleans what was
 * typed and either shows `required` and keeps the panel open, or saves the name, closes the panel
 * and refreshes the top bars.
 */
#include "game/frontend/NameManager.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuControls.h"
#include "game/frontend/PlayerName.h"
#include "game/frontend/TopBarScript.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/haptics/Haptics.h"

namespace game {

using P = PlayerPrefsManager;

namespace {

engine::InputField* inputOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<engine::InputField>() : nullptr;
}

} // namespace

void NameManager::OnEnable() { Initialization(); }

void NameManager::Initialization() {
    if (nameText) {
        nameText->gameObject().setActive(true);
        // Stopped before the label is emptied, so that typing left over from an earlier opening
        // does not carry on into it.
        nameText->stop();
        if (nameText->label) nameText->label->text.clear();
    }
    if (placeholderText)
        if (auto* label = placeholderText->getComponent<engine::Text>()) label->text = PlayerName::clean(P::GetPlayerName());
    if (auto* input = inputOf(nameInput)) {
        // The field's limit does not replace the clean() in SetName, which also drops control
        // characters and malformed bytes.
        input->setCharacterLimit(PlayerName::kMaxLength);
        input->setText("");
    }
    setObjectActive(nameInput, false);
    setObjectActive(okButton, false);
    setObjectActive(required, false);
    invoke(&NameManager::EnterNameMethod, 0.1f);
    invoke(&NameManager::ActiveButtons, 2.0f);
}

void NameManager::EnterNameMethod() {
    if (nameText) nameText->typeText("Enter your name......!");
}

void NameManager::ActiveButtons() {
    setObjectActive(nameInput, true);
    setObjectActive(okButton, true);
}

// A name with nothing left once cleaned is refused like an empty one: the saved name stays.
void NameManager::SetName() {
    playClick(buttonAudioSource);
    engine::InputField* input = inputOf(nameInput);
    // A missing input field counts as an empty entry and takes the refusal path below.
    const std::string entered = input ? PlayerName::clean(input->text()) : std::string();
    if (entered.empty()) {
        kits::Haptics::vibrate();
        setObjectActive(required, true);
        return;
    }
    name = entered;
    P::SetPlayerName(entered);
    P::SetIsPlayerNameSet(3);
    setObjectActive(namePanel, false);
    setObjectActive(required, false);
    // Comes after the save, so a bar that reads the profile here finds the new name.
    for (TopBarScript* bar : engine::findObjectsOfType<TopBarScript>()) bar->Initialization();
}

LONGSHOT_COMPONENT(NameManager) {
    type.field("namePanel", &NameManager::namePanel)
        .field("nameText", &NameManager::nameText)
        .field("nameInput", &NameManager::nameInput)
        .field("okButton", &NameManager::okButton)
        .field("placeholderText", &NameManager::placeholderText)
        .field("required", &NameManager::required)
        .field("buttonAudioSource", &NameManager::buttonAudioSource)
        .op("Initialization", &NameManager::Initialization)
        .op("SetName", &NameManager::SetName)
        .op("EnterNameMethod", &NameManager::EnterNameMethod)
        .op("ActiveButtons", &NameManager::ActiveButtons);
}

} // namespace game
