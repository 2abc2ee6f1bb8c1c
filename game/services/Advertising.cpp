/*
 * Holds one process-wide pointer to the advertising controller without owning it, null until
 * setCurrent supplies one.
 */
#include "game/services/Advertising.h"

namespace game {

namespace {
Advertising* currentAds = nullptr;
}

Advertising* Advertising::current() { return currentAds; }
void Advertising::setCurrent(Advertising* ads) { currentAds = ads; }

} // namespace game
