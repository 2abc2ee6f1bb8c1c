#pragma once

#include "kits/bullet/HitReceiver.h"

namespace game {

// A surface without health (walls, cars, ground): a struck bullet leaves its particle only.
class Hit_Normal : public kits::HitReceiver {};

} // namespace game
