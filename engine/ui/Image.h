#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// How much of an image is drawn. Radial sweeps clockwise from the top (loading meters);
// horizontal fills from the left (bars).
enum class FillMethod : int { None, Radial, Horizontal };

// Image widget state. fillAmount is kept within 0..1, as radial meters expect.
class Image : public Graphic {
public:
    std::string sprite; // texture path; empty draws a plain coloured rect
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);

    void Awake() override;

private:
    friend struct ImageFields;
    float fillAmount_ = 1.0f;
};

} // namespace engine
