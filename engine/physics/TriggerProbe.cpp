/*
 * Finds what has newly entered each trigger by comparing the bodies touching it now with the keys
 * kept from the last probe. bodiesInside reduces the query's contacts to one collider per event
 * key, and probeTriggers reports the keys that were absent before, then stores the new set in the
 * trigger. Leaving raises no event.
 */
#include "engine/physics/TriggerProbe.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsQuery.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// Entering bodies keyed by event key, with their earliest collider in the trigger.
std::map<std::uint64_t, Collider*> bodiesInside(PhysicsBody& trigger, const PhysicsQuery& query) {
    const std::uint64_t self = trigger.eventKey();
    const GameObject* triggerObject = &trigger.colliders.front()->gameObject();
    ProbeFilter filter;
    filter.body = [&](const PhysicsBody& other) {
        // A Group passes whatever its own key, because its contacts are keyed by collider below.
        return other.kind != BodyKind::Trigger && (other.kind == BodyKind::Group || other.eventKey() != self) &&
               (trigger.movable() || other.movable());
    };
    filter.collider = [&](const Collider& c) { return !c.isTrigger && &c.gameObject() != triggerObject; };
    std::map<std::uint64_t, Collider*> inside;
    for (const ProbeContact& contact : query.contacts(*trigger.object, filter)) {
        Collider*& slot = inside[contact.body->eventKey(contact.collider)];
        // A new slot starts null; after that the older collider wins, so creation orders 12 and 5
        // leave 5 whatever order the contacts come in.
        if (!slot || contact.collider->creationOrder() < slot->creationOrder()) slot = contact.collider;
    }
    return inside;
}

} // namespace

std::vector<TriggerEvent> probeTriggers(const std::vector<std::unique_ptr<PhysicsBody>>& bodies, const PhysicsQuery& query) {
    std::vector<TriggerEvent> events;
    for (const auto& owned : bodies) {
        PhysicsBody& trigger = *owned;
        if (trigger.kind != BodyKind::Trigger || !trigger.inWorld) continue;
        const auto inside = bodiesInside(trigger, query);
        std::vector<std::uint64_t> keys;
        keys.reserve(inside.size());
        std::vector<TriggerEvent> entered;
        for (const auto& [key, collider] : inside) {
            keys.push_back(key);
            // The search needs sorted keys, which the map's order provides. If {3, 7} were inside
            // and {3, 9} are now, only 9 is reported; 7 is forgotten and counts as entering if it
            // returns.
            if (!std::binary_search(trigger.inside.begin(), trigger.inside.end(), key))
                entered.push_back({Ref<Collider>(trigger.colliders.front()), Ref<Collider>(collider)});
        }
        // The map walks keys in order; report entries by collider age so a run is reproducible.
        std::sort(entered.begin(), entered.end(), [](const TriggerEvent& a, const TriggerEvent& b) {
            return a.other->creationOrder() < b.other->creationOrder();
        });
        events.insert(events.end(), entered.begin(), entered.end());
        trigger.inside = std::move(keys);
    }
    return events;
}

} // namespace engine
