#include "app/GameSetup.h"

#include "engine/content/BuildList.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/prefs/ProfilePath.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/frontend/BackNavigation.h"
#include "game/frontend/PlayerOptions.h"
#include "game/mission/CampaignContent.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/Splash.h"
#include "kits/analytics/JsonLinesAnalytics.h"
#include "kits/games/GamesStore.h"

#include <filesystem>

namespace app {

namespace {

// --scene: writes the scene's mode code and level into the profile; its build index, or -1.
int enterGameplayScene(engine::Engine& game, const Options& options) {
    static const std::pair<const char*, int> modes[] = {{"StoryOne_Levels", game::kModeStoryOne},
                                                        {"StoryTwo_Levels", game::kModeStoryTwo},
                                                        {"StoryThree_Levels", game::kModeStoryThree},
                                                        {"Survival", game::kModeSurvival},
                                                        {"PVP", game::kModePvp}};
    int mode = 0;
    for (auto [name, code] : modes)
        if (*options.scene == name) mode = code;
    const int index = game.scenes().buildIndexOf(*options.scene);
    if (mode == 0 || index < 0) {
        engine::log::error(
            "--scene {}: not a gameplay scene (StoryOne_Levels, StoryTwo_Levels, StoryThree_Levels, Survival, PVP)",
            *options.scene);
        return -1;
    }
    // A level the campaign does not ship would play an empty scene and save its index.
    if (const int count = game::campaignLevelCount(mode); options.level && game::isStoryMode(mode) && *options.level > count) {
        engine::log::error("--level {}: {} has {} level{}", *options.level, *options.scene, count, count == 1 ? "" : "s");
        return -1;
    }
    // Straight into a level on a new profile: the new player's profile first, as the start-up
    // would have written it (aim sensitivity, open levels, cash).
    if (game::PlayerPrefsManager::GetFirstRun() == 0) game::Splash::writeFirstRunProfile(100);
    game::PlayerPrefsManager::SetSMap(mode);
    // Survival and PVP play the fixed text rows the level selection would have chosen.
    if (mode == game::kModeSurvival)
        game::PlayerPrefsManager::SetCurrentLevelOfStoryOne(25);
    else if (mode == game::kModePvp)
        game::PlayerPrefsManager::SetCurrentLevelOfStoryThree(5);
    else if (options.level)
        game::setLevelIndexOfMode(mode, *options.level - 1);
    return index;
}

void writePrefs(engine::Engine& game, const Options& options) {
    auto& prefs = game.prefs();
    for (const PrefSetting& p : options.prefs) {
        if (const int* i = std::get_if<int>(&p.value))
            prefs.setInt(p.key, *i);
        else if (const float* f = std::get_if<float>(&p.value))
            prefs.setFloat(p.key, *f);
        else
            prefs.setString(p.key, std::get<std::string>(p.value));
    }
}

// Analytics events go beside the profile, one JSON object per line, unless the settings turn them off.
void installAnalytics(engine::Engine& game, const std::string& profile) {
    if (!game.settings().enabled("analytics")) {
        engine::log::info("analytics: off");
        return;
    }
    const double cap = game.settings().number("analyticsMaxBytes", 1 << 20, 4096, 1 << 30);
    const std::string path = (std::filesystem::path(profile).parent_path() / "analytics.jsonl").string();
    kits::AnalyticsService::install(std::make_unique<kits::JsonLinesAnalytics>(path, static_cast<std::uintmax_t>(cap)));
}

std::string settingsFile() { return (engine::ContentPaths::root() / "settings.json").string(); }

} // namespace

std::string unknownSetting(const Options& options) {
    if (options.settings.empty()) return {};
    engine::Settings shipped;
    shipped.loadFile(settingsFile());
    for (const auto& [key, value] : options.settings)
        if (!shipped.entries().contains(key)) return "--setting " + key + ": content/settings.json has no such setting";
    return {};
}

int startSceneIndex(engine::Engine& game, const Options& options) {
    const int index = options.scene ? enterGameplayScene(game, options) : 0;
    if (index >= 0) writePrefs(game, options);
    // The profile is now what the run starts from: its settings hold from the first frame.
    game::PlayerOptions::applyAtStart();
    return index;
}

std::unique_ptr<engine::Engine> createGame(const Options& options, std::unique_ptr<engine::Platform> platform,
                                           std::unique_ptr<engine::AudioBackend> audio,
                                           std::unique_ptr<engine::PreferenceStore> prefs) {
    engine::EngineConfig config;
    config.seed = options.seed;
    const bool ownProfile = prefs != nullptr;
    const std::string profile = options.profile ? *options.profile : engine::defaultProfilePath();
    config.prefs = ownProfile ? std::move(prefs) : engine::SqlitePreferenceStore::open(profile);
    config.platform = std::move(platform);
    config.audio = std::move(audio);
    auto game = std::make_unique<engine::Engine>(std::move(config));
    if (!ownProfile) engine::log::info("profile {}", profile);
    game->settings().loadFile(settingsFile());
    for (const auto& [key, value] : options.settings) game->settings().set(key, value);
    // A profile of the run's own keeps the services' files to itself too: no analytics file, and a
    // games-service store that lasts the run.
    if (!ownProfile) {
        installAnalytics(*game, profile);
        // The games service keeps its achievements and scores in a store of its own beside the profile.
        kits::GamesStore::install(kits::GamesStore::open(std::filesystem::path(profile).replace_extension(".games.db").string()));
    }
    std::string error;
    if (!engine::loadBuildList(*game, error)) return nullptr; // logged
    game::BackNavigation::install(*game);
    return game;
}

} // namespace app
