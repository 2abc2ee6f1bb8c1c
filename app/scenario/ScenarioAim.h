#pragma once

#include "app/scenario/ScenarioActions.h"

namespace app {

// aim CHARACTER [timeout SECONDS]: turns the player's view, through the look input, until its
// middle rests on a living character's head, then logs how far away the head is and how many
// pixels tall it shows at the current zoom. Waits (10 s of real time unless told) for the view
// and the character; fails when either is missing or the view does not settle.
bool parseAim(std::vector<std::string>& operands, ScenarioStep& step, std::string& error);
StepOutcome runAim(const ScenarioStep& step, ScenarioRunner& runner);

} // namespace app
