#pragma once
// Trigger volumes are probed by query each step (internal to engine/physics).

#include "engine/physics/PhysicsEvents.h"

#include <memory>
#include <vector>

namespace engine {

class PhysicsBody;
class PhysicsQuery;

// For every trigger body, the bodies overlapping it now that were not at the last probe (one per
// rigid body, or per collider object without one, however many shapes overlap), reported with
// their earliest-created overlapping collider; each trigger's set of bodies inside is updated.
// A pair counts only if one side has a rigid body or is a character, so level geometry that
// happens to cross a static trigger sets nothing off.
std::vector<TriggerEvent> probeTriggers(const std::vector<std::unique_ptr<PhysicsBody>>& bodies, const PhysicsQuery& query);

} // namespace engine
