#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {

// Label widget state: the text to show. Drawing is the front end's.
class Text : public Component {
public:
    std::string text;
    void setText(std::string value) { text = std::move(value); }
};

} // namespace engine
