#pragma once

#include "engine/content/Validator.h"

#include <vector>

namespace game {

// How many levels a story mode code ships: GameData's count, or the whole campaign when the table
// cannot be read. 0 for survival, PVP and unknown codes.
int campaignLevelCount(int mode);

// The level content the story campaigns reach: for each shipped level its mission content and, in
// stories one and two, its environment content.
std::vector<engine::RequiredTemplate> campaignContent();

} // namespace game
