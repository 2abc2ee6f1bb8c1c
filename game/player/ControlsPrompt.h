#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

// A short reminder of the controls (look, zoom, breath, fire) over the first mission a profile
// plays, in the words of the device in use and the player's own bindings. It goes after the
// first shot or after `seconds` of play with the scope down (it hides while the scope is up), and
// never comes back ("ControlsPromptShown").
class ControlsPrompt : public engine::Component {
public:
    static constexpr std::string_view ShownPref = "ControlsPromptShown";

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> text;
    float seconds = 12.0f; // real seconds of live play

    void Start() override;
    void LateUpdate() override;

    // The reminder for the device in use now.
    static std::string lines();

private:
    void finish();

    bool showing_ = false;
    bool seen_ = false; // shown at least one frame: the profile remembers it
    float shownFor_ = 0.0f;
};

} // namespace game
