#pragma once

#include "engine/core/Object.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine {
class Component;
class Slider;
} // namespace engine

namespace kits {
class PathMover;
}

namespace game {

class DamageManager;

// What the story levels' scripts share: reading their characters, releasing them, asking the
// mission for an outcome. A reference left empty in the level content makes every check that
// needs it false, so the script skips that check (each script names its empty references in the
// log once, at its start).
namespace levelscript {

// The character's death has completed (its damage controller's `isDead`).
bool dead(const engine::Ref<DamageManager>& who);
// Every one of them is dead; false when one of them is not set.
bool allDead(std::initializer_list<const engine::Ref<DamageManager>*> who);
// At least one of them is set and dead.
bool anyDead(std::initializer_list<const engine::Ref<DamageManager>*> who);
// The set character died by a shot to the head (its `isHeadShot` mark).
bool headShot(const engine::Ref<DamageManager>& who);
// A police officer's health bar is set and empty.
bool emptied(const engine::Ref<engine::Slider>& bar);
bool anyEmptied(std::initializer_list<const engine::Ref<engine::Slider>*> bars);

// The player holds the fire button: the first shot of the level.
bool fireHeld();

// Lets a character go on from its staged pose: enables its animator and sets "finished".
void release(const engine::Ref<DamageManager>& who);
// The path mover that carries the character (on it or above it), if any.
kits::PathMover* moverOf(const engine::Ref<DamageManager>& who);
void setSpeed(kits::PathMover* mover, float speed);

// The hostage rule: the captor's death (once) releases the hostage and wins after 2.5 s; the
// hostage's death (once) releases the captor and loses after 2 s. Both may come in one frame.
void hostageRules(const engine::Ref<DamageManager>& captor, const engine::Ref<DamageManager>& hostage, bool& captorLatch,
                  bool& hostageLatch);

// Outcome requests of the running mission; nothing when there is none.
void completed(float seconds);
void failed(float seconds);
void failedNow();

// Logs, once, the references of `script` that the level content left empty.
void reportMissing(const engine::Component& script, std::initializer_list<std::pair<std::string_view, bool>> references);

} // namespace levelscript
} // namespace game
