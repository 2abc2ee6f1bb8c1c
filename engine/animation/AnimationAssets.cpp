// Animation clips and animator controllers as content assets: {"type": "AnimatorController",
// "fields": <the controller document>}. A controller's states may name clip assets by path.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/AssetTypes.h"
#include "engine/content/Assets.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

[[maybe_unused]] const bool clipRegistered = registerAssetParser<AnimationClip>(
    "AnimationClip", [](const nlohmann::json& j, std::string& error) { return AnimationClip::fromJson(j, error); });

[[maybe_unused]] const bool controllerRegistered =
    registerAssetParser<AnimatorController>("AnimatorController", [](const nlohmann::json& j, std::string& error) {
        // Quietly: a name that is no clip file may still be a built-in clip of the clip library.
        return AnimatorController::fromJson(
            j, error, [](const std::string& path) { return std::dynamic_pointer_cast<AnimationClip>(Assets::loadAny(path)); });
    });

} // namespace
} // namespace engine
