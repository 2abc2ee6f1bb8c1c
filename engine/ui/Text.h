#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// Where a label's text sits inside its rect.
enum class TextAlignment : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Label widget state: the text to show and how. Drawing is the front end's.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14; // canvas units
    TextAlignment alignment = TextAlignment::UpperLeft;
    std::string font; // font path; empty is the front end's default face

    void setText(std::string value) { text = std::move(value); }
};

} // namespace engine
