#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace kits {

// Types a text into a label letter by letter: after a start delay, at a steady number of
// letters per second, in game time (or real time, for screens shown while the world stands
// still). A letter is a whole UTF-8 character.
class TextTyper : public engine::Component {
public:
    engine::Ref<engine::Text> label;   // the Text on the same object when unset
    float charactersPerSecond = 20.0f; // 0 or less shows the whole text at once
    float startDelay = 0.0f;           // used by typeText(text)
    bool unscaledTime = false;

    void Awake() override;
    void Update() override;

    // Clears the label and starts typing `text`; a typing in progress is replaced.
    void typeText(const std::string& text);
    void typeText(const std::string& text, float delay);
    // Ends the typing; the label keeps what was typed so far.
    void stop();
    // Shows the rest of the text at once.
    void finish();
    bool isTyping() const { return typing_; }
    const std::string& fullText() const { return text_; }

private:
    void show(std::size_t bytes);

    std::string text_;
    std::size_t shown_ = 0; // bytes of text_ on the label
    float elapsed_ = 0;
    float delay_ = 0;
    bool typing_ = false;
};

} // namespace kits
