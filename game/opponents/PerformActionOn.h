#pragma once

#include "engine/runtime/RunStatics.h"

namespace game {

// What sets a scene reaction off.
enum class PerformActionOn : int { WhenBulletFires = 0, AfterEnemyDies = 1, AfterCivilianDies = 2 };

// The notification a reaction listens to: the player gun's shot, an enemy's death, or a
// civilian's. Some reactions hear every value but the shot as an enemy death
// (`civiliansAsEnemies`).
engine::RunEvent<>& reactionNotification(PerformActionOn on, bool civiliansAsEnemies);

// A reaction's one subscription, made before the first frame and dropped on deactivation, always
// from the notification it was made to (a reactivated reaction stays deaf).
class ReactionSubscription {
public:
    template <class C> void subscribe(engine::RunEvent<>& event, C* target, void (C::*op)()) {
        drop();
        event_ = &event;
        id_ = event.subscribe(target, op);
    }
    void drop() {
        if (event_) event_->unsubscribe(id_);
        event_ = nullptr;
    }
    bool active() const { return event_ != nullptr; }

private:
    engine::RunEvent<>* event_ = nullptr;
    engine::RunEvent<>::Id id_ = 0;
};

} // namespace game
