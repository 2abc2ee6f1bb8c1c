#pragma once

#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/RunStatics.h"

namespace game {

// Scrolls a material's texture up and down between two offsets. The phase is shared by every
// instance, and each active one advances it, so two instances scroll twice as fast.
class ImagePingPong : public engine::Component {
public:
    float value = 0;
    float minimum = -1;
    float maximum = 1;
    float lerpSpeed = 0.5f;
    static inline engine::RunStatic<float> t{0.0f};
    engine::Ref<engine::MeshRenderer> mat; // the renderer whose material scrolls

    void Update() override;
};

} // namespace game
