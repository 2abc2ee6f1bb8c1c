#pragma once

namespace engine {
class GameObject;
}

namespace game {

// What the kill registry needs of the survival and PVP wave controller: to be told of each kill.
// The wave controller implements it and installs itself with setCurrent at creation.
class WaveControl {
public:
    virtual ~WaveControl() = default;

    // `lastkilledEnemy` is the enemy number the registry forwards; `enemy` the killed character.
    virtual void EnemyDefeated(int lastkilledEnemy, engine::GameObject* enemy) = 0;

    // The running wave controller; null when the scene has none (or its object was destroyed).
    static WaveControl* current();
    static void setCurrent(WaveControl* waves);
    static void clearCurrent(WaveControl* waves);
};

} // namespace game
