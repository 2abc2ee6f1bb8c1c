#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

// A one-line text entry. The text is UTF-8 and holds at most characterLimit characters (code
// points; 0 means no limit). textComponent shows the text and placeholder is enabled exactly
// while the text is empty. The front end types into it with setText and calls endEdit when the
// player confirms or leaves the field.
class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    EventList onEndEdit;

    const std::string& text() const { return text_; }
    // Stores the text, cut to the character limit.
    void setText(std::string text);
    int characterLimit() const { return characterLimit_; }
    // Negative limits count as none; a lower limit cuts the current text.
    void setCharacterLimit(int limit);
    void endEdit();

    void Awake() override;

private:
    friend struct InputFieldFields;
    void apply();

    std::string text_;
    int characterLimit_ = 0;
};

} // namespace engine
