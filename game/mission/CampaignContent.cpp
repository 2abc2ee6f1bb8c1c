/*
 * Lists the templates the story campaigns need by walking each mode's levels from 1 to its shipped
 * count and asking LevelLoader for the paths.
 */
#include "game/mission/CampaignContent.h"

#include "engine/content/Assets.h"
#include "game/mission/GameData.h"
#include "game/mission/LevelLoader.h"
#include "game/profile/ModeCodes.h"

#include <fmt/format.h>

namespace game {

int campaignLevelCount(int mode) {
    const auto data = engine::Assets::load<GameData>("GameData");
    // A default-constructed table stands in when the asset does not load, giving 25, 25 and 5
    // levels.
    return data ? data->levelCount(mode) : GameData().levelCount(mode);
}

std::vector<engine::RequiredTemplate> campaignContent() {
    static const char* const kCampaigns[] = {"story one", "story two", "story three"};
    std::vector<engine::RequiredTemplate> out;
    for (int mode : {kModeStoryOne, kModeStoryTwo, kModeStoryThree}) {
        for (int level = 1; level <= campaignLevelCount(mode); ++level) {
            // The index relies on the story codes being 1 to 3: mode 1 picks "story one".
            const std::string neededBy = fmt::format("{}, level {}", kCampaigns[mode - 1], level);
            out.push_back({LevelLoader::missionPath(mode, level), neededBy});
            if (std::string environment = LevelLoader::environmentPath(mode, level); !environment.empty())
                out.push_back({std::move(environment), neededBy});
        }
    }
    return out;
}

} // namespace game
