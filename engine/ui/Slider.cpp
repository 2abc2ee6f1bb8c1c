/*
 * Keeps a slider's value inside its range and moves the fill and handle anchors to match. Every
 * change of value after waking goes through set, which clamps, stores, updates the visuals and
 * only then runs the event, so handlers see a finished state. Range and rounding setters push the
 * current value through the same path. Conversions between value, fraction and screen position
 * share the direction's axis and its reversal.
 */
#include "engine/ui/Slider.h"

#include "engine/input/VirtualInput.h"
#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clampedValue(float value) const {
    // A NaN would pass through std::clamp unchanged and would then never compare equal to the
    // stored value.
    if (std::isnan(value)) value = minValue_;
    // A range set the wrong way round still bounds the value.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    if (!wholeNumbers_) return value;
    // nearbyint under the default rounding mode: halves go to the even neighbour. Fractional
    // bounds can put the rounded value just outside; a range without a whole number keeps it.
    float whole = std::nearbyint(value);
    // In 0.4..2.6, the value 0.4 rounds to 0 and is lifted to 1, while 2.6 rounds to 3 and drops
    // to 2. In 0.2..0.8 neither step lands inside, so 0.3 stays 0.3.
    if (whole < lo) whole = std::ceil(lo);
    if (whole > hi) whole = std::floor(hi);
    return whole >= lo && whole <= hi ? whole : value;
}

void Slider::set(float value, bool notify) {
    value = clampedValue(value);
    // Ends a handler's repeated set of the same value, as well as plain no-ops.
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
    // set returns early when the value still fits, yet its fraction of the range has changed: 5 in
    // 0..10 sits at 0.5, but in -10..10 at 0.75.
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
    // A reversed range works too, since both signs cancel: 7 with minimum 10 and maximum 0 gives
    // -3 / -10 = 0.3.
    return std::clamp((value_ - minValue_) / range, 0.0f, 1.0f);
}

// Goes through setValue, so clamping, rounding and the event apply as for a direct value.
void Slider::setNormalizedValue(float fraction) { setValue(minValue_ + (maxValue_ - minValue_) * fraction); }

namespace {
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
} // namespace

float Slider::fractionAt(Vec2 point, const Rect& area) const {
    const int axis = vertical() ? 1 : 0;
    const float length = area.size()[axis];
    // An area without length cannot place a point, so the current fraction is returned and the
    // value stays put.
    if (length <= 0.0f) return normalizedValue();
    const float along = std::clamp((point[axis] - area.min[axis]) / length, 0.0f, 1.0f);
    return reversed(direction) ? 1.0f - along : along;
}

void Slider::updateVisuals() {
    const float f = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    // The fill runs from the minimum's end to the value.
    const float at = reversed(direction) ? 1.0f - f : f;
    // Both anchors are written, so a change of direction along the same axis leaves no stale end.
    // RightToLeft at 0.25 fills from 0.75 to 1.
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin[axis] = reversed(direction) ? at : 0.0f;
        fill->anchorMax[axis] = reversed(direction) ? 1.0f : at;
    }
    // Equal anchors keep the handle's size along the axis fixed at its sizeDelta.
    if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = at;
}

void Slider::Awake() {
    // Content writes the fields directly; bring the value into the range once, silently.
    value_ = clampedValue(value_);
    updateVisuals();
}

// The numbers must match the order of the enumerators in SliderDirection.
[[maybe_unused]] static const bool directionRegistered = registerEnum<SliderDirection>(
    "SliderDirection", {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});

// Being a friend of Slider, this can name the private members whose addresses the registration
// needs.
struct SliderFields {
    static void declare(TypeBuilder<Slider>& type) {
        type.base<Selectable>()
            .field("direction", &Slider::direction)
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
