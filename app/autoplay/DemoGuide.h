#pragma once

#include "app/InputSource.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/autoplay/MenuRoute.h"

#include <string>

namespace app {

// The headless demo as a player would go through it: from the start-up screen into the menus,
// through the level selection to story one's first level, the mission played by the automatic
// player to the success screen, and back to the main menu. Taps and play go through the input
// like everything a player does; the run loop ends the run when the guide is done.
class DemoGuide : public InputSource {
public:
    DemoGuide();

    void beforeFrame() override;
    void afterFrame() override;
    bool done() const override { return phase_ == Phase::Done || !failure_.empty(); }

    // Why the demo did not get through, or empty.
    const std::string& failure() const { return failure_; }

private:
    enum class Phase { ToMission, Mission, Back, Done };
    void enter(Phase phase);
    void watchProgress();

    Phase phase_ = Phase::ToMission;
    MenuRoute toMission_;
    MenuRoute back_;
    AutoPlayer player_{PlayGoal::Win};
    std::string plan_;
    double phaseStart_ = 0.0; // real time
    double menusShownAt_ = -1.0;
    std::string failure_;
};

} // namespace app
