#pragma once

namespace game {

// The outline highlight of the mission's outline button: while it is on, every living enemy is
// outlined (drawn through cover by the renderer); the dead and everyone else are not. Followed
// every frame, so an enemy killed mid-highlight loses its outline at once.
class EnemyOutlines {
public:
    void follow(bool on);

private:
    bool shown_ = false;
};

} // namespace game
