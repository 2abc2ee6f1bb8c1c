/*
 * Keeps an image's fill amount within 0..1 and registers its fields and fill methods for
 * reflection.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// std::clamp would let a NaN through, as every comparison with it is false.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

// The registered field is fillAmount_ itself, which bypasses the setter, so the loaded value is
// clamped here.
void Image::Awake() { setFillAmount(fillAmount_); }

[[maybe_unused]] static const bool fillMethodRegistered =
    registerEnum<FillMethod>("FillMethod", {{"None", 0}, {"Radial", 1}, {"Horizontal", 2}});

struct ImageFields {
    static void declare(TypeBuilder<Image>& type) {
        type.base<Graphic>()
            .field("sprite", &Image::sprite)
            .field("fillMethod", &Image::fillMethod)
            .field("fillAmount", &Image::fillAmount_)
            .range(0, 1)
            .field("preserveAspect", &Image::preserveAspect)
            .op("SetFillAmount", &Image::setFillAmount);
    }
};

LONGSHOT_COMPONENT(Image) { ImageFields::declare(type); }

} // namespace engine
