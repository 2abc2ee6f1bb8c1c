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

    // Row access that reads an index outside the table as empty (or 0) instead of failing.
    static std::string entry(const std::vector<std::string>& table, int index);
    static int entry(const std::vector<int>& table, int index);

    // The objective and hint tables of a mode code (survival uses story one's, PVP story three's);
    // null for other codes.
    const std::vector<std::string>* objectives(int mode) const;
    const std::vector<std::string>* hints(int mode) const;
};

} // namespace game
