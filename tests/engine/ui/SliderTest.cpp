/*
 * Checks that a slider keeps its value inside its range, rounds it when whole numbers are on, and
 * notifies only when the value really changes. Changing a limit or the rounding mode can move the
 * value too, and that notifies like setValue does. The fixture's make builds each slider and
 * counts its notifications in changes.
 */
#include "engine/ui/Slider.h"

#include "support/EngineFixture.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

class SliderTest : public testsupport::EngineTest {
protected:
    Slider* make(float min, float max, bool whole) {
        auto* s = GameObject::create("slider")->addComponent<Slider>();
        s->setMinValue(min);
        s->setMaxValue(max);
        s->setWholeNumbers(whole);
        // Added after the range and mode are set, so that setting up is not counted; the counter
        // is zeroed as well because it is shared by all sliders a test makes.
        s->onValueChanged.addListener([this] { ++changes; });
        changes = 0;
        return s;
    }
    int changes = 0;
};

TEST_F(SliderTest, ValueIsClampedAndWholeNumbersRoundHalfToEven) {
    struct Case {
        bool whole;
        float in, out;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ties go to the even neighbour: 4.5 becomes 4 but 5.5 becomes 6. NaN must not get stored and
    // ends as 0.
    for (Case c : {Case{false, -5, 0},
                   {false, 15, 10},
                   {false, 3.3f, 3.3f},
                   {true, 4.5f, 4},
                   {true, 5.5f, 6},
                   {true, 3.4f, 3},
                   {true, 9.7f, 10},
                   {false, nan, 0}}) {
        Slider* s = make(0, 10, c.whole);
        s->setValue(c.in);
        EXPECT_FLOAT_EQ(s->value(), c.out) << "in " << c.in << " whole " << c.whole;
    }
}

TEST_F(SliderTest, OnValueChangedRunsOncePerActualChange) {
    Slider* s = make(0, 10, false);
    s->setValue(3);
    s->setValue(3);
    EXPECT_EQ(changes, 1);
    s->setValue(20); // clamps to 10: a change
    s->setValue(30); // still 10: none
    EXPECT_EQ(changes, 2);
    s->setMaxValue(5); // re-clamps the value to 5
    EXPECT_FLOAT_EQ(s->value(), 5);
    EXPECT_EQ(changes, 3);
    s->setMaxValue(10);
    s->setMinValue(1); // value 5 stays inside
    EXPECT_EQ(changes, 3);
    s->setMinValue(7); // the value moves up to the new minimum
    EXPECT_FLOAT_EQ(s->value(), 7);
    EXPECT_EQ(changes, 4);
    s->setValueWithoutNotify(2);
    EXPECT_FLOAT_EQ(s->value(), 7); // below the minimum, clamped silently
    EXPECT_EQ(changes, 4);
}

TEST_F(SliderTest, TurningOnWholeNumbersRoundsTheValue) {
    Slider* s = make(0, 10, false);
    s->setValue(2.5f);
    s->setWholeNumbers(true);
    EXPECT_FLOAT_EQ(s->value(), 2);
    // One change for setting 2.5 and one for rounding it to 2.
    EXPECT_EQ(changes, 2);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.2f);
}

} // namespace
