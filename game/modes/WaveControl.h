#pragma once

#include "engine/runtime/Providers.h"

namespace engine {
class GameObject;
}

namespace game {

// What the kill registry needs of the survival and PVP wave controller: to be told of each kill.
// The wave controller implements it and installs itself as the instance at creation.
class WaveControl {
public:
    virtual ~WaveControl() = default;

    // `lastkilledEnemy` is the enemy number the registry forwards; `enemy` the killed character.
    virtual void EnemyDefeated(int lastkilledEnemy, engine::GameObject* enemy) = 0;

    // The running wave controller; null when the scene has none (or its object was destroyed).
    static inline engine::Instance<WaveControl> instance;
};

} // namespace game
