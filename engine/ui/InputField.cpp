/*
 * Holds the text of an entry field and keeps the widgets that show it in step. Changes to the text
 * or the limit end in apply, which cuts the text first and then updates the label and the
 * placeholder from the result. Ending an edit only runs the event and leaves the text alone.
 */
#include "engine/ui/InputField.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/Registry.h"

#include <cstddef>

namespace engine {

namespace {
// Byte length of the first `limit` code points of a UTF-8 string, never splitting a sequence.
std::size_t prefixBytes(const std::string& s, int limit) {
    std::size_t i = 0;
    // Each pass takes one lead byte and its continuation bytes: a limit of 2 on "né!" stops after
    // 3 bytes.
    for (int count = 0; i < s.size() && count < limit; ++count) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i; // continuation bytes
    }
    return i;
}
} // namespace

void InputField::setText(std::string text) {
    // The scope reads text before the next line moves it away.
    VirtualInput::ControlScope player(*this, "SetText", text);
    text_ = std::move(text);
    apply();
}

void InputField::setCharacterLimit(int limit) {
    // Raising the limit later does not bring back characters already cut.
    characterLimit_ = limit > 0 ? limit : 0;
    apply();
}

void InputField::apply() {
    if (characterLimit_ > 0) text_.resize(prefixBytes(text_, characterLimit_));
    if (Text* shown = textComponent.get()) shown->text = text_;
    if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

void InputField::endEdit() {
    VirtualInput::ControlScope player(*this, "EndEdit");
    onEndEdit.invoke();
}

// The text and limit fields are registered directly, so loaded values first pass through the limit
// here.
void InputField::Awake() { setCharacterLimit(characterLimit_); }

struct InputFieldFields {
    static void declare(TypeBuilder<InputField>& type) {
        type.base<Selectable>()
            .field("text", &InputField::text_)
            .field("characterLimit", &InputField::characterLimit_)
            .field("textComponent", &InputField::textComponent)
            .field("placeholder", &InputField::placeholder)
            .field("onEndEdit", &InputField::onEndEdit)
            .op("SetText", &InputField::setText)
            .op("EndEdit", &InputField::endEdit);
    }
};

LONGSHOT_COMPONENT(InputField) { InputFieldFields::declare(type); }

} // namespace engine
