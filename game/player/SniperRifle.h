#pragma once

#include "engine/ui/Slider.h"
#include "kits/weapon/RifleBase.h"

namespace game {

class SliderSettings;

// A sniper's rifle: bolt-action (or semi-automatic) cycle, reload, the scope driven by the zoom
// slider and the aim ray from the centre of the screen. Each sniper of the player template has
// one, with its own numbers and sounds.
class SniperRifle : public kits::RifleBase {
public:
    void Start() override;
    void Update() override;

    void shoot() override;
    // Accepted only in Ready: the chamber and magazine are emptied and a reload follows.
    void reload() override;

private:
    void takeDisplayReferences();
    void updateGunVisibility();
    void runCycle();
    void cycleReady();
    void cycleBolting();
    void cycleNeedReload();
    void cycleReloading();
    void applyLookSensitivity();
    void updateScope();
    void fireBullet();
    void ejectShell();
    void kickView(float roll, float recoil);
    void play(const engine::AssetRef<engine::AudioClip>& clip);
    void setTrigger(const char* name);
    bool inAnimatorState(const std::string& state, float pastNormalizedTime) const;

    engine::Ref<engine::Slider> zoomSlider_;
    engine::Ref<SliderSettings> sliderSettings_;
    engine::Ref<engine::GameObject> scope_;
    engine::Ref<engine::GameObject> noise_;
};

} // namespace game
