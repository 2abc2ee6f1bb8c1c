#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"

namespace game {

// The run-long service controllers for a scene that can be the first of a run: a gameplay scene
// started directly skips the start-up scene that creates them. Each template is copied in only
// when its controller is not running yet, so the normal path through the start-up keeps its own.
class ServiceStarter : public engine::Component {
public:
    engine::TemplateRef adsTemplate;
    engine::TemplateRef playServices;
    engine::TemplateRef analytics;

    void Awake() override;
};

} // namespace game
