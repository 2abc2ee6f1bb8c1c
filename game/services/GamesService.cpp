/*
 * Holds one process-wide, non-owning pointer to the games-service controller, null until
 * setCurrent supplies one.
 */
#include "game/services/GamesService.h"

namespace game {

namespace {
GamesService* currentService = nullptr;
}

GamesService* GamesService::current() { return currentService; }
void GamesService::setCurrent(GamesService* service) { currentService = service; }

} // namespace game
