#pragma once

#include "engine/core/Component.h"

namespace game {

// A marker some characters carry in content; no code reads it.
class BodyshotDetector : public engine::Component {};

} // namespace game
