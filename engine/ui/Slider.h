#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between minValue and maxValue, whole when wholeNumbers (halves round to even).
// onValueChanged runs once for every change of the value, whoever makes it; setting the range
// or the rounding moves the value into it. fillRect and handleRect, when set, follow the value
// (their horizontal anchors), so the front end only draws them.
class Slider : public Selectable {
public:
    EventList onValueChanged;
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
