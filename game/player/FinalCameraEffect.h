#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/Providers.h"
#include "kits/bullet/FinalCameraHandover.h"

namespace game {

// The final camera of a kill shot: when the bullet strikes the last enemy it hands over here, and
// a camera rig placed at the struck body runs two seconds of slow motion before play returns.
class FinalCameraEffect : public engine::Component, public kits::FinalCameraHandover {
public:
    static inline engine::Instance<FinalCameraEffect> instance;

    engine::TemplateRef finalCamera;    // the rig; its camera carries a smooth-follow component
    engine::TemplateRef finalTransform; // the anchor the camera follows

    void Awake() override;

    void ActiveFinalCamera(engine::Transform& target) override;

    bool running() const { return static_cast<bool>(_cam) || static_cast<bool>(_trans); }

private:
    void ActivePlayer();

    engine::Ref<engine::GameObject> _cam;
    engine::Ref<engine::GameObject> _trans;
};

} // namespace game
