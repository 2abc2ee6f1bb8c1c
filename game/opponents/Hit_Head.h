#pragma once

#include "engine/core/Object.h"
#include "kits/bullet/HitReceiver.h"

namespace game {

class DamageManager;

// A hit zone on a body part's collider: bullets that strike it hurt the character by
// `DamageMult` times their damage. Without `damageManage` it takes the first damage controller on the character's root or below.
class Hit_Head : public kits::HitReceiver {
public:
    float DamageMult = 1.0f;
    engine::Ref<DamageManager> damageManage;

    void Start() override;
    void OnHit(const engine::RaycastHit& hit, kits::Bullet& bullet) override;
};

} // namespace game
