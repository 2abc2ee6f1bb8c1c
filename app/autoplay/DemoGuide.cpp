#include "app/autoplay/DemoGuide.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/MainMenu.h"

#include <fmt/format.h>

namespace app {

namespace {

// Real seconds a phase may take before the demo counts as stuck: the start-up's loading screen,
// the menus at a person's pace and the mission's kill camera fit well within.
constexpr double kPhaseLimit = 120.0;
// Real seconds the main menu stays up at the end.
constexpr double kLastLook = 1.5;

double realNow() { return engine::Engine::current().time().realTime; }
const std::string& sceneName() { return engine::Engine::current().scenes().activeScene().name; }

bool mainMenuShown() {
    for (game::MainMenu* m : engine::findObjectsOfType<game::MainMenu>())
        if (m->isActiveAndEnabled()) return true;
    return false;
}

} // namespace

DemoGuide::DemoGuide()
    : toMission_({MenuStep::open("LevelSelect", "to the level selection"), MenuStep::call("SelectStory", "story one", 1),
                  MenuStep::call("LoadLevel", "its first level", 0), MenuStep::call("PlayLevel", "play it")}),
      back_({MenuStep::call("MainMenuButton", "back to the menus"), MenuStep::open("MainMenu", "back to the main menu")}) {}

void DemoGuide::enter(Phase phase) {
    phase_ = phase;
    phaseStart_ = realNow();
}

void DemoGuide::beforeFrame() {
    watchProgress();
    if (done()) return;
    switch (phase_) {
    case Phase::ToMission:
        // The start-up screen asks for the advertising consent; the menus come after its loading
        // screen.
        if (player_.answerQuestions()) break;
        if (sceneName() == "Menus" && toMission_.advance()) enter(Phase::Mission);
        break;
    case Phase::Mission:
        player_.beforeFrame();
        break;
    case Phase::Back:
        if (!back_.finished()) {
            back_.advance();
        } else if (sceneName() == "Menus" && mainMenuShown()) {
            if (menusShownAt_ < 0) menusShownAt_ = realNow();
            if (realNow() - menusShownAt_ >= kLastLook) enter(Phase::Done);
        }
        break;
    case Phase::Done:
        break;
    }
}

void DemoGuide::afterFrame() {
    if (phase_ != Phase::Mission) return;
    player_.afterFrame();
    if (player_.plan() != plan_) {
        plan_ = player_.plan();
        engine::log::info("the automatic player: {}", plan_);
    }
    if (player_.screen() == MissionView::Screen::Failed) failure_ = "the mission failed: " + plan_;
    if (player_.screen() == MissionView::Screen::Succeeded) enter(Phase::Back);
}

void DemoGuide::watchProgress() {
    if (phase_ == Phase::Done || !failure_.empty() || realNow() - phaseStart_ < kPhaseLimit) return;
    switch (phase_) {
    case Phase::ToMission:
        failure_ = fmt::format("no way found {} in the menus", toMission_.waitingFor());
        break;
    case Phase::Mission:
        failure_ = "the mission did not end: " + plan_;
        break;
    default:
        failure_ = "the main menu did not come back";
        break;
    }
}

} // namespace app
