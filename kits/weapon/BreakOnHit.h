#pragma once

#include "kits/bullet/HitReceiver.h"

namespace kits {

// A surface that gives way at the first bullet (a window pane): its hit particle plays where the
// bullet struck and the Breakable on the same object breaks.
class BreakOnHit : public HitReceiver {
public:
    void OnHit(const engine::RaycastHit& hit, Bullet& bullet) override;
};

} // namespace kits
