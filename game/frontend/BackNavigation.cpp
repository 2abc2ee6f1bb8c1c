/*
 * Hooks two static handlers into the engine's pre-update list and the application's pause event.
 * Both ask BackTarget::top() afresh on each event, so no target is held between calls.
 */
#include "game/frontend/BackNavigation.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "game/frontend/BackTarget.h"

namespace game {

BackNavigation::BackNavigation(engine::Engine& engine) {
    engine.beforeUpdate.push_back(&BackNavigation::routeBackKey);
    engine::Application::onPause.subscribe(&BackNavigation::routeFocusLoss);
}

void BackNavigation::routeBackKey() {
    if (!engine::Input::getKeyDown(engine::KeyCode::Escape)) return;
    BackTarget* target = BackTarget::top();
    if (!target) return;
    engine::Input::consumeKeyDown(engine::KeyCode::Escape);
    target->Back();
}

void BackNavigation::routeFocusLoss(bool paused) {
    // A resume is ignored, and so is a pause while no engine is current.
    if (!paused || !engine::Engine::hasCurrent()) return;
    if (BackTarget* target = BackTarget::top(); target && target->onFocusLoss) target->Back();
}

} // namespace game
