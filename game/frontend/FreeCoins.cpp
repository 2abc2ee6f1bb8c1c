/*
 * Carries out both outcomes of a video offer; either widget may be null, and the cash is written
 * before the top bar refreshes.
 */
#include "game/frontend/FreeCoins.h"

#include "game/profile/PlayerPrefsManager.h"

namespace game {

void FreeCoins::grant(InfoDialoge* dialog, TopBarScript* topBar) {
    PlayerPrefsManager::SetCash(kReward);
    if (dialog) dialog->ShowInformation(kReceived);
    if (topBar) topBar->Initialization();
}

void FreeCoins::noVideo(InfoDialoge* dialog) {
    if (dialog) dialog->ShowInformation(kNoVideo);
}

} // namespace game
