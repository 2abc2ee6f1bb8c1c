#include "engine/animation/HumanoidSkeleton.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/HitLayers.h"
#include "engine/reflect/Registry.h"
#include "kits/bullet/HitReceiver.h"
#include "support/EngineFixture.h"

#include <sstream>

using namespace engine;

namespace {

class CharacterContentTest : public testsupport::EngineTest {};

TEST_F(CharacterContentTest, ShippedCharactersValidate) {
    std::ostringstream out;
    const auto resources = ContentPaths::root() / "resources";
    EXPECT_EQ(validateContent({(resources / "Characters").string(), (resources / "Effects").string()}, out), 0) << out.str();
    EXPECT_NE(out.str().find("7 content files checked, no errors"), std::string::npos) << out.str();
}

// Every character carries the humanoid bones, each with a collider on its hit layer and the hit
// zone of its body part; the ragdoll has the same bones as rigid bodies.
TEST_F(CharacterContentTest, CharactersHaveTheHumanoidBonesWithZonesOnTheirLayers) {
    for (const char* path : {"Characters/Humanoid", "Characters/Enemy", "Characters/EnemyRagdoll", "Characters/Civilian", "Characters/Police", "Characters/Ragdoll"}) {
        SCOPED_TRACE(path);
        GameObject* c = instantiate(std::string_view(path), Vec3(0.0f), Quat(1, 0, 0, 0));
        ASSERT_NE(c, nullptr);
        const bool ragdoll = std::string_view(path) == "Characters/Ragdoll";
        const bool bare = ragdoll || std::string_view(path) == "Characters/Humanoid";
        EXPECT_EQ(c->getComponent<game::DamageManager>() == nullptr, bare);
        for (const HumanoidBone& bone : kHumanoidBones) {
            SCOPED_TRACE(std::string(bone.name));
            Transform* t = c->transform().find(bone.path);
            ASSERT_NE(t, nullptr);
            GameObject& b = t->gameObject();
            EXPECT_NE(b.getComponent<Collider>(), nullptr);
            if (ragdoll) {
                EXPECT_NE(b.getComponent<Rigidbody>(), nullptr);
                EXPECT_EQ(b.layer(), game::kRagdollLayer);
                continue;
            }
            const bool head = bone.name == "Head", torso = bone.name == "Hips" || bone.name == "Spine";
            EXPECT_EQ(b.layer(), head ? game::kHeadLayer : torso ? game::kTorsoLayer : game::kLimbLayer);
            auto* zone = b.getComponent<kits::HitReceiver>();
            if (bare) {
                EXPECT_EQ(zone, nullptr);
                continue;
            }
            ASSERT_NE(zone, nullptr);
            ASSERT_NE(zone->typeInfo(), nullptr);
            EXPECT_EQ(zone->typeInfo()->name, head ? "Hit_Head" : torso ? "Hit_Body" : "Hit_Box");
        }
    }
}

} // namespace
