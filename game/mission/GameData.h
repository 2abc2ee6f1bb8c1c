#pragma once

#include "engine/core/Asset.h"

#include <string>
#include <vector>

namespace game {

// The designers' table of per-level texts and figures for the three campaigns, and the sniper
// prices. Story one has 26 rows (row 25 is survival), story two 25, story three 6 (row 5 is PVP).
class GameData : public engine::Asset {
public:
    std::vector<std::string> levelObjectives_StoryOne;
    std::vector<std::string> levelHints_StoryOne;
    std::vector<int> levelCash_StoryOne;
    std::vector<int> levelExperience_StoryOne;
    std::vector<std::string> levelObjectives_StoryTwo;
    std::vector<std::string> levelHints_StoryTwo;
    std::vector<int> levelCash_StoryTwo;
    std::vector<int> levelExperience_StoryTwo;
    std::vector<std::string> levelObjectives_StoryThree;
    std::vector<std::string> levelHints_StoryThree;
    std::vector<int> levelCash_StoryThree;
    std::vector<int> levelExperience_StoryThree;
    std::vector<int> gunPrice;
    // How many levels of each story campaign the build ships (the level selection, the Next
    // button and the command line reach no further); a campaign holds up to 25 (story three 5).
    int levelCount_StoryOne = 25;
    int levelCount_StoryTwo = 25;
    int levelCount_StoryThree = 5;

    // Row access that reads an index outside the table as empty (or 0) instead of failing.
    static std::string entry(const std::vector<std::string>& table, int index);
    static int entry(const std::vector<int>& table, int index);

    // The objective and hint tables of a mode code (survival uses story one's, PVP story three's);
    // null for other codes.
    const std::vector<std::string>* objectives(int mode) const;
    const std::vector<std::string>* hints(int mode) const;
    // The shipped level count of a story mode code; 0 for survival, PVP and unknown codes.
    int levelCount(int mode) const;
};

} // namespace game
