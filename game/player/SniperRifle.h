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
    std::string displayName;                      // shown when the player switches to it
    std::string reticle = "builtin:reticle-ring"; // the scope's aiming mark (an image sprite)

    void Start() override;
    void Update() override;

    void shoot() override;
    // Accepted only in Ready: the chamber and magazine are emptied and a reload follows.
    void reload() override;
    // Steps the scope through the rifle's zoom levels (magnifications of the open scope's field of
    // view, from the slider's maximum) by moving the zoom slider, from the level nearest to where
    // the slider stands. Level 1 is the open scope.
    void zoomStep(int step) override;
    // The slider value (field of view) of a zoom level, kept within the slider's range.
    float zoomLevelValue(int index) const;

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
