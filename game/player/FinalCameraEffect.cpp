/*
 * Copies a camera rig and its anchor to the struck body and slows time, then removes both and
 * gives the view back to the player. ActiveFinalCamera starts the sequence and leaves its end to a
 * delayed call of ActivePlayer. The two share _cam and _trans, which running() also reads, so
 * other code sees the sequence as over once both are reset.
 */
#include "game/player/FinalCameraEffect.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/mission/GameStateManager.h"
#include "game/mission/LevelManager.h"
#include "game/mission/MissionPlayer.h"
#include "kits/camera/SmoothFollow.h"
#include "kits/core/TemplateSpawner.h"
#include "kits/haptics/Haptics.h"

namespace game {

namespace {
constexpr float kSlowMotion = 0.4f;
constexpr float kDuration = 2.0f; // seconds of game time
} // namespace

void FinalCameraEffect::Awake() {
    instance = this;
    // The second registration lets code that knows only the kits interface reach this object.
    kits::FinalCameraHandover::instance = this;
}

void FinalCameraEffect::ActiveFinalCamera(engine::Transform& target) {
    const engine::Vec3 at = target.position();
    _cam = kits::TemplateSpawner::spawn(finalCamera, at, engine::identityQuat());
    // The anchor takes the body's rotation as well as its place, while the rig starts unrotated
    // and is steered by its follow component.
    _trans = kits::TemplateSpawner::spawn(finalTransform, at, target.rotation());
    if (_cam)
        if (auto* follow = _cam->getComponentInChildren<kits::SmoothFollow>(true))
            follow->setTarget(_trans ? &_trans->transform() : nullptr);
    kits::Haptics::play(kits::HapticPattern::Success);
    engine::Time::scale().request(*this, kSlowMotion);
    // The delay counts game time, so at a scale of 0.4 it lasts 2 / 0.4 = 5 real seconds.
    invoke(&FinalCameraEffect::ActivePlayer, kDuration);
}

void FinalCameraEffect::ActivePlayer() {
    // Deactivated before the deferred removal: the presentation's ramp would otherwise set the
    // time scale once more in this frame's late update.
    for (engine::Ref<engine::GameObject>* copy : {&_cam, &_trans}) {
        if (engine::GameObject* g = copy->get()) {
            g->setActive(false);
            engine::destroy(g);
        }
        // The removal is deferred, so the reference is dropped here to make running() false at
        // once.
        copy->reset();
    }
    if (GameStateManager* gsm = GameStateManager::instance.get()) {
        gsm->ShowGameplay();
        gsm->ShowPlayerObjects();
        gsm->ShowPlayerCameras();
        gsm->BackgroundMusicVolume(1.0f);
        if (gsm->currentActiveLevel && gsm->currentActiveLevel->isFightWithPlayer && gsm->bloodEffect)
            setAnimatorTrigger(*gsm->bloodEffect, "Blood");
    }
    // Outside the branch above, so normal speed returns even without a state manager.
    engine::Time::scale().release(*this);
}

LONGSHOT_COMPONENT(FinalCameraEffect) {
    type.field("finalCamera", &FinalCameraEffect::finalCamera).field("finalTransform", &FinalCameraEffect::finalTransform);
}

} // namespace game
