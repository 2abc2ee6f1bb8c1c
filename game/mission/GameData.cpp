/*
 * Looks up per-level texts and figures by mode code and row, and registers the asset's fields.
 * Codes 1, 2 and 3 pick a story's own tables; 100 and 200 borrow the texts of stories one and
 * three but have no level count. A row outside its table is logged and read as empty or 0, so a
 * short table costs a blank label and not a crash.
 */
#include "game/mission/GameData.h"

#include "engine/content/AssetTypes.h"
#include "engine/core/Log.h"

namespace game {

std::string GameData::entry(const std::vector<std::string>& table, int index) {
    // Testing for negatives here keeps the unsigned cast below from turning -1 into a huge index.
    // With 26 rows, 25 is the last valid one.
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::log::warn("level text table has no row {} (it has {})", index, table.size());
        return {};
    }
    return table[static_cast<std::size_t>(index)];
}

int GameData::entry(const std::vector<int>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) {
        engine::log::warn("level figure table has no row {} (it has {})", index, table.size());
        // 0 can also be a real figure, so the warning is what tells a missing row from a zero one.
        return 0;
    }
    return table[static_cast<std::size_t>(index)];
}

// The result points at a member of this object, so it must not be used after the asset is gone.
const std::vector<std::string>* GameData::objectives(int mode) const {
    switch (mode) {
    case 1:
    case 100:
        return &levelObjectives_StoryOne;
    case 2:
        return &levelObjectives_StoryTwo;
    case 3:
    case 200:
        return &levelObjectives_StoryThree;
    default:
        return nullptr;
    }
}

// Has to group the codes as objectives() does, or a mission would pair one story's objective with
// another's hint.
const std::vector<std::string>* GameData::hints(int mode) const {
    switch (mode) {
    case 1:
    case 100:
        return &levelHints_StoryOne;
    case 2:
        return &levelHints_StoryTwo;
    case 3:
    case 200:
        return &levelHints_StoryThree;
    default:
        return nullptr;
    }
}

// Codes 100 and 200 fall to the default, so a loop from 1 to the count does not run for them.
int GameData::levelCount(int mode) const {
    switch (mode) {
    case 1:
        return levelCount_StoryOne;
    case 2:
        return levelCount_StoryTwo;
    case 3:
        return levelCount_StoryThree;
    default:
        return 0;
    }
}

LONGSHOT_ASSET(GameData) {
    type.field("levelObjectives_StoryOne", &GameData::levelObjectives_StoryOne)
        .field("levelHints_StoryOne", &GameData::levelHints_StoryOne)
        .field("levelCash_StoryOne", &GameData::levelCash_StoryOne)
        .field("levelExperience_StoryOne", &GameData::levelExperience_StoryOne)
        .field("levelObjectives_StoryTwo", &GameData::levelObjectives_StoryTwo)
        .field("levelHints_StoryTwo", &GameData::levelHints_StoryTwo)
        .field("levelCash_StoryTwo", &GameData::levelCash_StoryTwo)
        .field("levelExperience_StoryTwo", &GameData::levelExperience_StoryTwo)
        .field("levelObjectives_StoryThree", &GameData::levelObjectives_StoryThree)
        .field("levelHints_StoryThree", &GameData::levelHints_StoryThree)
        .field("levelCash_StoryThree", &GameData::levelCash_StoryThree)
        .field("levelExperience_StoryThree", &GameData::levelExperience_StoryThree)
        .field("gunPrice", &GameData::gunPrice)
        .field("levelCount_StoryOne", &GameData::levelCount_StoryOne)
        .range(1, 25)
        .field("levelCount_StoryTwo", &GameData::levelCount_StoryTwo)
        .range(1, 25)
        .field("levelCount_StoryThree", &GameData::levelCount_StoryThree)
        .range(1, 5);
}

} // namespace game
