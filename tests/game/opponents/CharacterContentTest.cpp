/*
 * Holds the shipped character content to what the code expects of it. One test runs the content
 * validator over the character and effect folders, one instantiates each listed character and
 * walks the engine's humanoid bone table through it, and one compares the animator controller
 * asset field by field with the state machine built in code. The tests share no state and can run
 * in any order. A change to the bone table, the hit layers or the default controller has to be
 * matched in the content, or a test here fails.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanoidClips.h"
#include "engine/animation/HumanoidSkeleton.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Validator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Registry.h"
#include "game/opponents/DamageManager.h"
#include "game/opponents/HitLayers.h"
#include "kits/bullet/HitReceiver.h"
#include "support/EngineFixture.h"

#include <sstream>

using namespace engine;

namespace {

class CharacterContentTest : public testsupport::EngineTest {};

TEST_F(CharacterContentTest, ShippedCharactersValidate) {
    std::ostringstream out;
    const auto resources = ContentPaths::root() / "resources";
    // The result alone would not show that the expected files were looked at, so the report's file
    // count is pinned too. Adding or removing a content file in these folders means updating the
    // 35.
    EXPECT_EQ(validateContent({(resources / "Characters").string(), (resources / "Effects").string()}, out), 0) << out.str();
    EXPECT_NE(out.str().find("35 content files checked, no errors"), std::string::npos) << out.str();
}

// Every character carries the humanoid bones, each with a collider on its hit layer and the hit
// zone of its body part; the ragdoll has the same bones as rigid bodies.
TEST_F(CharacterContentTest, CharactersHaveTheHumanoidBonesWithZonesOnTheirLayers) {
    for (const char* path :
         {"Characters/Humanoid", "Characters/Enemy", "Characters/EnemyRagdoll", "Characters/Civilian", "Characters/Police",
          "Characters/Ragdoll", "Characters/Gunman", "Characters/Rocketeer", "Characters/Sentry", "Characters/Wanderer"}) {
        SCOPED_TRACE(path);
        GameObject* c = instantiate(std::string_view(path), Vec3(0.0f), Quat(1, 0, 0, 0));
        ASSERT_NE(c, nullptr);
        // Only the exact path counts as the ragdoll. Characters/EnemyRagdoll goes through the
        // checks for living characters, with a DamageManager and hit zones.
        const bool ragdoll = std::string_view(path) == "Characters/Ragdoll";
        const bool bare = ragdoll || std::string_view(path) == "Characters/Humanoid";
        // Both sides are booleans: a DamageManager must be missing on the two bare characters and
        // present on the others.
        EXPECT_EQ(c->getComponent<game::DamageManager>() == nullptr, bare);
        for (const HumanoidBone& bone : kHumanoidBones) {
            SCOPED_TRACE(std::string(bone.name));
            // The path runs from the character's root, so a bone that was moved under another
            // parent is not found even if its name is kept.
            Transform* t = c->transform().find(bone.path);
            ASSERT_NE(t, nullptr);
            GameObject& b = t->gameObject();
            EXPECT_NE(b.getComponent<Collider>(), nullptr);
            if (ragdoll) {
                EXPECT_NE(b.getComponent<Rigidbody>(), nullptr);
                EXPECT_EQ(b.layer(), game::kRagdollLayer);
                continue;
            }
            // One choice drives both layer and zone type: Spine expects kTorsoLayer and Hit_Body,
            // Head expects kHeadLayer and Hit_Head, and a bone that is neither head nor torso
            // expects kLimbLayer and Hit_Box.
            const bool head = bone.name == "Head", torso = bone.name == "Hips" || bone.name == "Spine";
            EXPECT_EQ(b.layer(), head ? game::kHeadLayer : torso ? game::kTorsoLayer : game::kLimbLayer);
            auto* zone = b.getComponent<kits::HitReceiver>();
            if (bare) {
                EXPECT_EQ(zone, nullptr);
                continue;
            }
            ASSERT_NE(zone, nullptr);
            ASSERT_NE(zone->typeInfo(), nullptr);
            // The zone was fetched through its base type HitReceiver, so its reflected name is
            // what tells which kind it really is.
            EXPECT_EQ(zone->typeInfo()->name, head ? "Hit_Head" : torso ? "Hit_Body" : "Hit_Box");
        }
    }
}

// The characters' controller asset is the engine's default humanoid state machine, written out.
TEST_F(CharacterContentTest, HumanoidControllerAssetMatchesTheBuiltInOne) {
    auto asset = Assets::load<AnimatorController>("Characters/HumanoidController");
    ASSERT_NE(asset, nullptr);
    auto builtIn = makeHumanoidController();
    // Sizes are asserted before the loops because the entries are then read by index on both
    // sides.
    ASSERT_EQ(asset->parameters.size(), builtIn->parameters.size());
    for (std::size_t i = 0; i < builtIn->parameters.size(); ++i) {
        EXPECT_EQ(asset->parameters[i].name, builtIn->parameters[i].name);
        EXPECT_EQ(asset->parameters[i].type, builtIn->parameters[i].type);
    }
    ASSERT_EQ(asset->layers.size(), 1u);
    const AnimatorLayer &a = asset->layers[0], &b = builtIn->layers[0];
    EXPECT_EQ(a.defaultState, b.defaultState);
    ASSERT_EQ(a.states.size(), b.states.size());
    for (std::size_t i = 0; i < b.states.size(); ++i) {
        EXPECT_EQ(a.states[i].name, b.states[i].name);
        EXPECT_EQ(a.states[i].clip, b.states[i].clip);
    }
    ASSERT_EQ(a.transitions.size(), b.transitions.size());
    for (std::size_t i = 0; i < b.transitions.size(); ++i) {
        // Transitions are paired by position, so the asset must list them in the same order as the
        // code, not just hold the same set.
        const AnimatorTransition &x = a.transitions[i], &y = b.transitions[i];
        SCOPED_TRACE(y.from + " -> " + y.to);
        EXPECT_EQ(x.from, y.from);
        EXPECT_EQ(x.to, y.to);
        EXPECT_FLOAT_EQ(x.duration, y.duration);
        EXPECT_EQ(x.exitTime, y.exitTime);
        ASSERT_EQ(x.conditions.size(), y.conditions.size());
        for (std::size_t c = 0; c < y.conditions.size(); ++c) {
            EXPECT_EQ(x.conditions[c].parameter, y.conditions[c].parameter);
            EXPECT_EQ(x.conditions[c].mode, y.conditions[c].mode);
            EXPECT_FLOAT_EQ(x.conditions[c].threshold, y.conditions[c].threshold);
        }
    }
}

} // namespace
