#pragma once

#include "engine/core/Component.h"

#include <string>

namespace game {

// Sets its label's font when it appears.
class FontFix : public engine::Component {
public:
    std::string theFont; // font path; empty is the default face

    void OnEnable() override;
};

} // namespace game
