/*
 * Fills the objective panel for one story level from the game data; each text is optional and
 * skipped when not assigned.
 */
#include "game/mission/LevelObjective.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"

namespace game {

void LevelObjective::SetObjectiveIndex(int index, int story) {
    // An unknown story or missing game data leaves the panel and counter as they were. Past this
    // check, the last branch of each choice below can only mean story three.
    if (story < 1 || story > 3 || !gameData) return;
    const GameData& d = *gameData;
    const std::vector<std::string>& objectives = story == 1   ? d.levelObjectives_StoryOne
                                                 : story == 2 ? d.levelObjectives_StoryTwo
                                                              : d.levelObjectives_StoryThree;
    const std::vector<int>& cash = story == 1 ? d.levelCash_StoryOne : story == 2 ? d.levelCash_StoryTwo : d.levelCash_StoryThree;
    counter = index;
    // index counts from zero, so index 0 shows as "Mission No. 1", while the list lookups below
    // take it unshifted.
    if (missionCounterText) missionCounterText->text = "Mission No. " + std::to_string(index + 1);
    if (story == 1) engine::log::info("objective panel shows story one level index {}", index);
    if (objectiveText) objectiveText->typeText(GameData::entry(objectives, index), 0.1f);
    if (expText) expText->text = "Headshot Reward 25";
    if (levelCashText) levelCashText->text = "Reward " + std::to_string(GameData::entry(cash, index));
}

// Halts only the typed objective; the other lines are set whole at once.
void LevelObjective::StopTexting() {
    if (objectiveText) objectiveText->stop();
}

LONGSHOT_COMPONENT(LevelObjective) {
    type.field("missionCounterText", &LevelObjective::missionCounterText)
        .field("objectiveText", &LevelObjective::objectiveText)
        .field("expText", &LevelObjective::expText)
        .field("levelCashText", &LevelObjective::levelCashText)
        .field("gameData", &LevelObjective::gameData)
        .op("StopTexting", &LevelObjective::StopTexting);
}

} // namespace game
