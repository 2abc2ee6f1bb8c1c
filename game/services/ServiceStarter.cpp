/*
 * Spawns the run-long controllers that are not yet running when its scene wakes.
 */
#include "game/services/ServiceStarter.h"

#include "engine/reflect/Registry.h"
#include "game/services/Advertising.h"
#include "game/services/AnalyticsScript.h"
#include "game/services/GamesService.h"
#include "game/services/Templates.h"

namespace game {

void ServiceStarter::Awake() {
    if (!AnalyticsScript::instance) spawnTemplate(analytics);
    // This check and the next go through interfaces, so any implementation counts as running.
    // spawnTemplate skips an empty reference, so a template may be left unset.
    if (!Advertising::instance) spawnTemplate(adsTemplate);
    if (!GamesService::instance) spawnTemplate(playServices);
}

LONGSHOT_COMPONENT(ServiceStarter) {
    type.field("adsTemplate", &ServiceStarter::adsTemplate)
        .field("playServices", &ServiceStarter::playServices)
        .field("analytics", &ServiceStarter::analytics);
}

} // namespace game
