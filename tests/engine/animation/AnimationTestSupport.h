#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace animtest {

// A clip that slides the child "Part" from z = 0 to z = -distance over `length` seconds, so a
// pose read back tells how far the clip has played.
inline std::shared_ptr<engine::AnimationClip> slide(const char* name, float length, bool loop, float distance = 1.0f) {
    auto clip = std::make_shared<engine::AnimationClip>(name, length, loop);
    clip->positionKey("Part", 0, {0, 0, 0}).positionKey("Part", length, {0, 0, -distance}).finish();
    return clip;
}

// A clip holding "Part" at x = `x`.
inline std::shared_ptr<engine::AnimationClip> hold(const char* name, float x, bool loop = true) {
    auto clip = std::make_shared<engine::AnimationClip>(name, 1.0f, loop);
    clip->positionKey("Part", 0, {x, 0, 0}).positionKey("Part", 1.0f, {x, 0, 0}).finish();
    return clip;
}

// An animated object with the child "Part".
struct Rig {
    engine::GameObject* root = engine::GameObject::create("Rig");
    engine::GameObject* part = engine::GameObject::create("Part", &root->transform());

    engine::Vec3 partPosition() const { return part->transform().localPosition(); }
};

inline std::shared_ptr<engine::AnimatorController> parse(const std::string& text) {
    std::string error;
    auto controller = engine::AnimatorController::fromJson(nlohmann::json::parse(text), error);
    EXPECT_NE(controller, nullptr) << error;
    return controller;
}

} // namespace animtest
