#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "kits/bullet/Bullet.h"

#include <vector>

namespace game {

// What the player sees of a shot that lands: a hit marker when it strikes a character (in the
// palette's kill colour when the hit killed), the body jolting away from a hit it survives, and a puff where
// a shot that missed everyone struck the scene (glass shatters instead). Only the player's own bullets count.
class HitFeedback : public engine::Component {
public:
    engine::Ref<engine::Image> marker;
    float markerSeconds = 0.3f;     // real seconds the marker stays
    engine::TemplateRef missEffect; // copied where a miss lands, facing out of the surface
    float missEffectLife = 1.5f;
    engine::TemplateRef glassEffect; // instead, where it lands on glass: shards and a crack that stays
    float glassEffectLife = 12.0f;
    float flinchDegrees = 14.0f; // how far a hit body leans away from the shot at the most
    float flinchSeconds = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // What a strike of the player's bullet shows; public for tests.
    void OnStrike(const engine::RaycastHit& hit, kits::HitReceiver* receiver, const kits::Bullet& bullet);

private:
    struct Flinch {
        engine::Ref<engine::GameObject> bone;
        engine::Vec3 axis;
        double start;
        engine::Quat offset{1, 0, 0, 0};  // the lean added last frame
        engine::Quat written{1, 0, 0, 0}; // the rotation it left the bone at
    };
    static bool step(Flinch& flinch, double now, float degrees, float seconds);

    void showMarker(bool kill);
    static const engine::MeshRenderer* surfaceOf(const engine::GameObject& struck);
    static void colourPuff(engine::GameObject& puff, const engine::MeshRenderer& surface);
    void startFlinch(engine::GameObject& body, engine::Vec3 shotDirection);

    engine::RunEvent<const engine::RaycastHit&, kits::HitReceiver*, const kits::Bullet&>::Id listener_ = 0;
    double markerUntil_ = -1.0;
    std::vector<Flinch> flinches_;
};

} // namespace game
