#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// The way a slider's value grows on screen: LeftToRight puts the minimum on the left,
// BottomToTop at the bottom.
enum class SliderDirection : int { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, whole when wholeNumbers (halves round to even).
// onValueChanged runs once for every change of the value, whoever makes it; setting the range
// or the rounding moves the value into it. fillRect and handleRect, when set, follow the value
// along the direction's axis (their anchors on that axis), so the front end only draws them.
class Slider : public Selectable {
public:
    EventList onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    void setMinValue(float value);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    // The value as a fraction of the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    bool vertical() const { return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom; }
    // Where a point lies along the slider's axis of an area, as the value fraction it stands for
    // (0..1): what a pointer dragged over that area sets.
    float fractionAt(Vec2 point, const Rect& area) const;

    void Awake() override;

private:
    friend struct SliderFields;
    float clampedValue(float value) const;
    void set(float value, bool notify);
    void updateVisuals();

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    bool wholeNumbers_ = false;
};

} // namespace engine
