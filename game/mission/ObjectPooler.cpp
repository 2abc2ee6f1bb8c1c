/*
 * Keeps ready-made copies of a template and hands out the first inactive one. Start fills the pool
 * with inactive copies; a copy returns to the pool simply by being deactivated, with no call to
 * give it back.
 */
#include "game/mission/ObjectPooler.h"

#include "engine/reflect/Registry.h"
#include "game/services/Templates.h"

namespace game {

engine::GameObject* ObjectPooler::makeCopy(bool deactivate) {
    engine::GameObject* copy = spawnTemplate(m_pooledObject);
    if (copy && deactivate) copy->setActive(false);
    return copy;
}

void ObjectPooler::Start() {
    m_pooledObjects.clear();
    for (int i = 0; i < m_pooledAmount; ++i) m_pooledObjects.emplace_back(makeCopy(true));
}

engine::GameObject* ObjectPooler::GetPooledObject() {
    for (auto& entry : m_pooledObjects) {
        if (!entry) {
            // Refills an empty entry in place; the result is still null if the copy cannot be
            // made.
            entry = makeCopy(true);
            return entry.get();
        }
        if (!entry->activeInHierarchy()) return entry.get();
    }
    if (!m_willGrow) return nullptr;
    // An added copy is not deactivated first, unlike the pooled ones.
    engine::GameObject* copy = makeCopy(false);
    if (copy) m_pooledObjects.emplace_back(copy);
    return copy;
}

LONGSHOT_COMPONENT(ObjectPooler) {
    type.field("m_pooledObject", &ObjectPooler::m_pooledObject)
        .field("m_pooledAmount", &ObjectPooler::m_pooledAmount)
        .range(0, 4096)
        .field("m_willGrow", &ObjectPooler::m_willGrow)
        .field("m_hideFlags", &ObjectPooler::m_hideFlags);
}

} // namespace game
