/*
 * Builds the bone objects under a character root from the kHumanoidBones table, which must list
 * each parent before its children.
 */
#include "engine/animation/HumanoidSkeleton.h"

#include "engine/core/GameObject.h"

namespace engine {

void createHumanoidSkeleton(GameObject& root) {
    std::array<GameObject*, kHumanoidBoneCount> made{};
    for (std::size_t i = 0; i < kHumanoidBones.size(); ++i) {
        const HumanoidBone& bone = kHumanoidBones[i];
        // For LeftForearm, entry 4, the parent index 3 was filled one round earlier; a later index
        // would still be null here.
        Transform& parent = bone.parent < 0 ? root.transform() : made[static_cast<std::size_t>(bone.parent)]->transform();
        made[i] = GameObject::create(std::string(bone.name), &parent);
        made[i]->transform().setLocalPosition(bone.rest());
    }
}

} // namespace engine
