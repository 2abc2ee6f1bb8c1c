#pragma once

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

// Image widget state. fillAmount is kept within 0..1, as radial meters expect.
class Image : public Component {
public:
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
