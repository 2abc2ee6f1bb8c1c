/*
 * Fills a pool of inactive copies on start and hands out the first free one on request. The caller
 * has to activate what it gets: a copy left inactive still counts as free and is returned again on
 * the next request.
 */
#include "game/opponents/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "game/services/Templates.h"

#include <algorithm>

namespace game {

engine::GameObject* ObjectPooler::makeCopy(bool deactivate) {
    engine::GameObject* copy = spawnTemplate(m_pooledObject);
    if (copy && deactivate) copy->setActive(false);
    return copy;
}

void ObjectPooler::Start() {
    const int amount = std::clamp(m_pooledAmount, 0, kMaxPooledAmount);
    if (amount != m_pooledAmount)
        engine::log::warn("'{}': pool size {} outside 0..{}; making {}", gameObject().name(), m_pooledAmount, kMaxPooledAmount,
                          amount);
    m_pooledObjects.clear();
    m_pooledObjects.reserve(static_cast<std::size_t>(amount));
    for (int i = 0; i < amount; ++i) m_pooledObjects.emplace_back(makeCopy(true));
}

engine::GameObject* ObjectPooler::GetPooledObject() {
    for (auto& entry : m_pooledObjects) {
        if (!entry) {
            // Replaced in its own slot, so the pool keeps its size; a failed spawn leaves the slot
            // empty and is retried on a later request.
            entry = makeCopy(true);
            return entry.get();
        }
        if (!entry->activeInHierarchy()) return entry.get();
    }
    if (!m_willGrow) return nullptr;
    // A grown copy is not deactivated, unlike the ones taken from the pool.
    engine::GameObject* copy = makeCopy(false);
    if (copy) m_pooledObjects.emplace_back(copy);
    return copy;
}

LONGSHOT_COMPONENT(ObjectPooler) {
    type.field("m_pooledObject", &ObjectPooler::m_pooledObject)
        .field("m_pooledAmount", &ObjectPooler::m_pooledAmount)
        .range(0, ObjectPooler::kMaxPooledAmount)
        .field("m_willGrow", &ObjectPooler::m_willGrow)
        .field("m_hideFlags", &ObjectPooler::m_hideFlags);
}

} // namespace game
