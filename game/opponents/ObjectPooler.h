#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

// A pool of copies of one effect template (enemy muzzle flashes, projectile visuals), shared
// through the mission controller. A copy is free while it is inactive; destroyed copies are
// replaced on demand, and the pool grows by one when every copy is in use (unless told not to).
class ObjectPooler : public engine::Component {
public:
    // The most copies made before the first frame; content asking for more is clamped to it.
    static constexpr int kMaxPooledAmount = 4096;

    engine::TemplateRef m_pooledObject;
    int m_pooledAmount = 20;
    bool m_willGrow = true;
    int m_hideFlags = 1; // editor visibility only; no effect in play
    std::vector<engine::Ref<engine::GameObject>> m_pooledObjects;

    void Start() override;
    engine::GameObject* GetPooledObject();

private:
    engine::GameObject* makeCopy(bool deactivate);
};

} // namespace game
