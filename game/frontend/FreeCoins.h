#pragma once

#include "game/frontend/InfoDialoge.h"
#include "game/frontend/TopBarScript.h"

namespace game {

// The free-coins offer of the menu screens: a rewarded video pays 100 coins.
struct FreeCoins {
    static constexpr int kReward = 100;
    static constexpr const char* kReceived = "You received 100 coins";
    static constexpr const char* kNoVideo = "No video found! Try again later.";

    // A watched video's reward: the coins, the message, the top bar brought up to date.
    static void grant(InfoDialoge* dialog, TopBarScript* topBar);
    static void noVideo(InfoDialoge* dialog);
};

} // namespace game
