#include "app/GameSetup.h"

#include "engine/core/Log.h"
#include "engine/prefs/ProfilePath.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/ModeCodes.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/profile/Splash.h"

namespace app {

std::string contentRoot() {
    if (const char* env = std::getenv("LONGSHOT_CONTENT"); env && *env) return env;
    return std::string(LONGSHOT_SOURCE_DIR) + "/content";
}

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;

constexpr Vec4 kBackground{0.06f, 0.07f, 0.09f, 1.0f};
constexpr Vec4 kTitleColor{0.93f, 0.94f, 0.96f, 1.0f};
constexpr Vec4 kAccent{0.96f, 0.66f, 0.18f, 1.0f};

// A UI element placed on the 1920 × 1080 reference canvas: centred anchors, a position of its
// centre relative to the parent's centre, and a size.
GameObject* element(const char* name, GameObject* parent, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::create(name, &parent->transform());
    auto* rt = o->addComponent<engine::RectTransform>();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o;
}

// An element stretched over its parent.
GameObject* fill(const char* name, GameObject* parent) {
    GameObject* o = GameObject::create(name, &parent->transform());
    auto* rt = o->addComponent<engine::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    return o;
}

engine::Image* image(GameObject* o, Vec4 color, std::string sprite = {}) {
    auto* i = o->addComponent<engine::Image>();
    i->color = color;
    i->sprite = std::move(sprite);
    return i;
}

engine::Text* label(GameObject* o, std::string text, int size, Vec4 color) {
    auto* t = o->addComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->color = color;
    t->alignment = engine::TextAlignment::MiddleCenter;
    return t;
}

GameObject* canvasWithTitle() {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<engine::Canvas>();
    image(fill("Background", canvas), kBackground);
    label(element("Title", canvas, {0, 250}, {1400, 180}), "Longshot", 128, kTitleColor);
    return canvas;
}

// The loading screen: the game's name over a progress ring with the percent in its middle.
void buildStartup(engine::World&) {
    GameObject* canvas = canvasWithTitle();
    GameObject* screen = fill("LoadingScreen", canvas);
    image(element("LoadingTrack", screen, {0, -110}, {300, 300}), {1, 1, 1, 0.1f}, "builtin:ring");
    auto* radial = image(element("LoadingRadial", screen, {0, -110}, {300, 300}), kAccent, "builtin:ring");
    radial->fillMethod = engine::FillMethod::Radial;
    radial->setFillAmount(0);
    auto* percent = label(element("LoadingText", screen, {0, -110}, {240, 120}), "", 56, kTitleColor);
    screen->setActive(false);
    auto* splash = GameObject::create("Splash")->addComponent<game::Splash>();
    splash->loadingScreen = screen;
    splash->loadingRadial = radial;
    splash->loadingText = percent;
}

// Stands in for the menus until their content is loaded from files.
void buildMenus(engine::World&) {
    GameObject* canvas = canvasWithTitle();
    GameObject* menu = fill("MainMenu", canvas);
    label(element("Placeholder", menu, {0, -60}, {1200, 100}), "Main menu", 56, {0.7f, 0.72f, 0.76f, 1.0f});
}

} // namespace

std::vector<engine::SceneDefinition> gameBuildList() {
    return {{"Splash", buildStartup}, {"Menus", buildMenus}};
}

int startSceneIndex(engine::Engine& game, const Options& options) {
    if (!options.scene) return 0;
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
        engine::log::error("--scene {}: not a gameplay scene (StoryOne_Levels, StoryTwo_Levels, StoryThree_Levels, Survival, PVP)",
                           *options.scene);
        return -1;
    }
    game::PlayerPrefsManager::SetSMap(mode);
    // Survival and PVP play the fixed text rows the level selection would have chosen.
    if (mode == game::kModeSurvival) game::PlayerPrefsManager::SetCurrentLevelOfStoryOne(25);
    else if (mode == game::kModePvp) game::PlayerPrefsManager::SetCurrentLevelOfStoryThree(5);
    else if (options.level) game::setLevelIndexOfMode(mode, *options.level - 1);
    return index;
}

std::unique_ptr<engine::Engine> createGame(const Options& options, std::unique_ptr<engine::Platform> platform,
                                           std::unique_ptr<engine::AudioBackend> audio) {
    engine::EngineConfig config;
    config.seed = options.seed;
    const std::string profile = options.profile ? *options.profile : engine::defaultProfilePath();
    config.prefs = engine::SqlitePreferenceStore::open(profile);
    config.platform = std::move(platform);
    config.audio = std::move(audio);
    auto game = std::make_unique<engine::Engine>(std::move(config));
    engine::log::info("profile {}", profile);
    game->settings().loadFile(contentRoot() + "/settings.json");
    game->scenes().setBuildList(gameBuildList());
    return game;
}

} // namespace app
