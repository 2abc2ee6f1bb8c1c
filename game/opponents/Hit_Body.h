#pragma once

#include "engine/core/Object.h"
#include "kits/bullet/HitReceiver.h"

namespace game {

class DamageManager;

// A hit zone on a body part's collider: bullets that strike it hurt the character by
// `DamageMult` times their damage. Without `damageManage` it takes the nearest damage controller on its own object or above.
class Hit_Body : public kits::HitReceiver {
public:
    float DamageMult = 1.0f;
    engine::Ref<DamageManager> damageManage;

    void Start() override;
    void OnHit(const engine::RaycastHit& hit, kits::Bullet& bullet) override;
};

} // namespace game
