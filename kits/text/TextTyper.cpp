/*
 * Reveals a text on a label as time passes. typeText stores the text and resets the clock, Update
 * works out from the elapsed time how much should be visible, and show writes that much. Progress
 * is kept in bytes, cut only at character boundaries.
 */
#include "kits/text/TextTyper.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <cmath>

namespace kits {

namespace {
// Byte length of the first `letters` UTF-8 characters of `s` (continuation bytes are 10xxxxxx).
std::size_t bytesOfLetters(const std::string& s, std::size_t letters) {
    std::size_t i = 0;
    while (i < s.size() && letters > 0) {
        // Steps over a lead byte, then its continuation bytes: one letter of "é!" gives 2 bytes,
        // not 1.
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        --letters;
    }
    return i;
}
} // namespace

void TextTyper::Awake() {
    if (!label) label = gameObject().getComponent<engine::Text>();
}

void TextTyper::typeText(const std::string& text) { typeText(text, startDelay); }

void TextTyper::typeText(const std::string& text, float delay) {
    text_ = text;
    delay_ = delay;
    elapsed_ = 0;
    typing_ = true;
    // Empties the label now, so the old text does not linger through the delay.
    show(0);
}

void TextTyper::stop() { typing_ = false; }

void TextTyper::finish() {
    typing_ = false;
    show(text_.size());
}

void TextTyper::Update() {
    if (!typing_) return;
    elapsed_ += unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (elapsed_ < delay_) return;
    // Tested after the delay, so text shown all at once still waits for it.
    if (charactersPerSecond <= 0) {
        finish();
        return;
    }
    // Letters follow from the time typed so far, so a slow frame catches up rather than lags.
    const double letters = std::floor(static_cast<double>(elapsed_ - delay_) * charactersPerSecond + 1e-4);
    // At 20 letters per second, 0.15 s past the delay gives 3 letters; the small addition above
    // keeps float rounding from flooring that to 2.
    const std::size_t bytes = bytesOfLetters(text_, static_cast<std::size_t>(letters));
    if (bytes != shown_) show(bytes);
    // An empty text also ends here, on the first update past the delay.
    if (shown_ >= text_.size()) typing_ = false;
}

void TextTyper::show(std::size_t bytes) {
    shown_ = bytes;
    if (!label) label = gameObject().getComponent<engine::Text>(); // typing may begin before Awake
    if (engine::Text* t = label.get()) t->setText(text_.substr(0, bytes));
}

LONGSHOT_COMPONENT(TextTyper) {
    // typeText is overloaded; the cast picks the form that uses startDelay.
    type.field("label", &TextTyper::label)
        .field("charactersPerSecond", &TextTyper::charactersPerSecond)
        .field("startDelay", &TextTyper::startDelay)
        .field("unscaledTime", &TextTyper::unscaledTime)
        .op("typeText", static_cast<void (TextTyper::*)(const std::string&)>(&TextTyper::typeText))
        .op("stop", &TextTyper::stop)
        .op("finish", &TextTyper::finish);
}

} // namespace kits
