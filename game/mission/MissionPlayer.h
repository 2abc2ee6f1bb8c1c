#pragma once

#include "engine/core/GameObject.h"

#include <string>

namespace game {

// The player's main view object: the camera holder of the first-person controller on `player`.
engine::GameObject* playerViewObject(engine::GameObject& player);
// Plays an animator state on an object's animator, if it has one.
void playAnimatorState(engine::GameObject& object, const std::string& state);
// Sets an animator trigger on an object's animator, if it has one.
void setAnimatorTrigger(engine::GameObject& object, const std::string& trigger);

} // namespace game
