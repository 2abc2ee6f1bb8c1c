#include "app/autoplay/Aim.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A head at 300 m is under a twentieth of a degree across: the angle between two views must be
// exact down to thousandths of a degree, and still right near 90 and 180.
TEST(AimTest, AngleBetweenIsExactForTinyAndWideAngles) {
    for (const double degrees : {0.003, 0.01, 0.05, 1.0, 90.0, 179.9}) {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const engine::Vec3 turned(static_cast<float>(std::sin(r)), 0.0f, static_cast<float>(std::cos(r)));
        EXPECT_NEAR(app::angleBetween(engine::Vec3(0, 0, 1), turned * 3.0f), degrees, 1e-4 + 1e-5 * degrees) << degrees;
    }
    EXPECT_EQ(app::angleBetween(engine::Vec3(0.0f), engine::Vec3(0, 0, 1)), 180.0f);
}

} // namespace
