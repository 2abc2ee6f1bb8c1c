#include "engine/ui/Slider.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clampedValue(float value) const {
    if (std::isnan(value)) value = minValue_;
    // A range set the wrong way round still bounds the value.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (!wholeNumbers_) return value;
    // nearbyint under the default rounding mode: halves go to the even neighbour. Fractional
    // bounds can put the rounded value just outside; a range without a whole number keeps it.
    float whole = std::nearbyint(value);
    if (whole < lo) whole = std::ceil(lo);
    if (whole > hi) whole = std::floor(hi);
    return whole >= lo && whole <= hi ? whole : value;
}

void Slider::set(float value, bool notify) {
    value = clampedValue(value);
    if (value == value_) return;
    value_ = value;
    updateVisuals();
    if (notify) onValueChanged.invoke();
}

void Slider::setValue(float value) {
    if (clampedValue(value) == value_) return; // no change, nothing for a recording either
    VirtualInput::ControlScope player(*this, "SetValue", value);
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::setMinValue(float value) {
    if (value == minValue_ || std::isnan(value)) return;
    minValue_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    if (value == maxValue_ || std::isnan(value)) return;
    maxValue_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    set(value_, true);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    if (range == 0.0f) return 0.0f;
    return std::clamp((value_ - minValue_) / range, 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float fraction) { setValue(minValue_ + (maxValue_ - minValue_) * fraction); }

void Slider::updateVisuals() {
    const float f = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = f;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = f;
}

void Slider::Awake() {
    // Content writes the fields directly; bring the value into the range once, silently.
    value_ = clampedValue(value_);
    updateVisuals();
}

struct SliderFields {
    static void declare(TypeBuilder<Slider>& type) {
        type.base<Selectable>()
            .field("minValue", &Slider::minValue_)
            .field("maxValue", &Slider::maxValue_)
            .field("value", &Slider::value_)
            .field("wholeNumbers", &Slider::wholeNumbers_)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("onValueChanged", &Slider::onValueChanged)
            .op("SetValue", &Slider::setValue)
            .op("SetMinValue", &Slider::setMinValue)
            .op("SetMaxValue", &Slider::setMaxValue);
    }
};

LONGSHOT_COMPONENT(Slider) { SliderFields::declare(type); }

} // namespace engine
