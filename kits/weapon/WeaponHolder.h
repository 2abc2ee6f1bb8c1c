#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "kits/weapon/RifleBase.h"

#include <vector>

namespace kits {

// Holds one rifle at a time out of its rifles and forwards the player's weapon input to it.
// Every forwarded call does nothing while no rifle is held.
class WeaponHolder : public engine::Component {
public:
    engine::Ref<engine::Camera> viewCamera;
    std::vector<engine::Ref<RifleBase>> rifles; // collected from the children when empty
    int index = 0;                              // of the rifle to hold
    engine::Ref<RifleBase> heldRifle;

    // Collects the rifles, then holds the one at `index`.
    void Start() override;

    void collectRifles();
    // Lowers every rifle and raises the one at `i` when it exists. Only while the view camera
    // (if any) is on: a hidden view switches nothing.
    void switchTo(int i);
    // The next rifle; after the last comes the first.
    void switchToNext();

    void shoot();
    void zoom(bool on);
    void zoomStep(int step);
    void offsetAdjust(engine::Vec2 step);
    void reload();

private:
    bool collected_ = false;
};

} // namespace kits
