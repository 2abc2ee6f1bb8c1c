#include "game/opponents/Outfit.h"

#include "engine/content/Instantiate.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <set>

using namespace engine;

namespace {

class OutfitTest : public testsupport::EngineTest {
protected:
    // The shirt colour of a civilian placed at `at`, once it has started.
    Vec3 shirtAt(Vec3 at) {
        GameObject* c = instantiate(std::string_view("Characters/Civilian"), at, Quat(1, 0, 0, 0));
        tick();
        return Vec3(c->transform().find("Hips/Spine/Mesh")->gameObject().getComponent<MeshRenderer>()->material.color);
    }
};

// A crowd from the one civilian template wears several shirts; a spot always gives the same one,
// and the skin keeps its colour.
TEST_F(OutfitTest, ACrowdIsVariedAndTheSameEveryRun) {
    std::set<std::tuple<float, float, float>> seen;
    for (int i = 0; i < 12; ++i) {
        const Vec3 s = shirtAt(Vec3(static_cast<float>(i) * 3.0f, 0.0f, 40.0f));
        seen.insert({s.r, s.g, s.b});
    }
    EXPECT_GE(seen.size(), 4u);
    EXPECT_EQ(shirtAt(Vec3(6, 0, 40)), shirtAt(Vec3(6, 0, 40)));

    GameObject* c = instantiate(std::string_view("Characters/Civilian"), Vec3(1, 0, 2), Quat(1, 0, 0, 0));
    tick();
    const Vec4 skin = c->transform().find("Hips/Spine/Head/Mesh")->gameObject().getComponent<MeshRenderer>()->material.color;
    EXPECT_NEAR(skin.r, 0.86f, 1e-4f);
}

} // namespace
