#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace kits {

// A prop that shatters once: the broken version takes its place and the whole prop goes away.
class Breakable : public engine::Component {
public:
    engine::TemplateRef brokenVersion; // copied at the prop's pose, under the prop's parent
    bool deactivateOnBreak = true;
    float brokenLifeTime = 0.0f; // seconds before the pieces are removed; 0 keeps them

    // Breaks the prop; later calls change nothing.
    void breakObject();
    bool broken() const { return broken_; }
    engine::GameObject* pieces() const { return pieces_.get(); }

private:
    bool broken_ = false;
    engine::Ref<engine::GameObject> pieces_;
};

} // namespace kits
