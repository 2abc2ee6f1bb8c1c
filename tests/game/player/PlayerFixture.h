/*
 * Builds the scope display, a player and a chosen number of rifles in code, for tests that then
 * drive them by input and ticks. buildPlayer calls buildHud itself and creates everything within
 * one world batch, leaving raw pointers in the fixture's members. Those are null before the call
 * and point into the engine that was current during it. A test that replaces the engine has to
 * build again and clear `rifles` first, since each call appends to it.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/frontend/SliderSettings.h"
#include "game/player/FPSInputController.h"
#include "game/player/PlayerUIManager.h"
#include "game/player/SniperRifle.h"
#include "game/player/SniperWeaponHolder.h"
#include "game/profile/PlayerPrefsManager.h"
#include "kits/weapon/PlayerMotor.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The rifle's state machine: Idle, then Bolt or Reload on their triggers, each back to Idle when
// played through. Both last `seconds` of game time.
inline std::shared_ptr<engine::AnimatorController> rifleController(float seconds = 0.5f) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addTrigger("Shoot").addTrigger("Bolt").addTrigger("Reload");
    engine::AnimatorLayer& layer = c->addLayer("Base");
    layer.addState("Idle");
    for (const char* name : {"Bolt", "Reload"}) {
        engine::AnimatorState& s = layer.addState(name);
        s.loop = false;
        // With the default of 0.5 seconds the speed is 2, so the state reaches its end, where the
        // exit transition takes it back to Idle, in half a second.
        s.speed = 1.0f / seconds;
        layer.addTransition("Idle", name).when(name);
        layer.addTransition(name, "Idle").exitAt(1.0f);
    }
    std::string error;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(c->compile(error)) << error;
    return c;
}

// The scope display and a player with motor, weapon holder and input controller, built in code
// as the gameplay scene and the player template lay them out.
class PlayerTest : public EngineTest {
protected:
    void buildHud() {
        auto* hud = engine::GameObject::create("ScopeHud");
        ui = hud->addComponent<game::PlayerUIManager>();
        ui->scope = engine::GameObject::create("Scope", &hud->transform());
        ui->noise = engine::GameObject::create("Noise", &hud->transform());
        ui->scope->setActive(false);
        ui->noise->setActive(false);
        auto* sliderObject = engine::GameObject::create("ZoomSlider", &hud->transform());
        slider = sliderObject->addComponent<engine::Slider>();
        slider->setMaxValue(60.0f);
        slider->setMinValue(6.0f);
        // The slider's value is a field of view: 60 is the unzoomed end, where the scope is
        // closed, and 6 the strongest zoom.
        slider->setValue(60.0f);
        ui->slider = slider;
        zoom = sliderObject->addComponent<game::SliderSettings>();
        zoom->slider = slider;
        // Connected after the limits and the start value are set, so those calls do not reach
        // OnChangeFunction. The listener holds a Ref and tests it before use instead of relying on
        // the raw pointer.
        slider->onValueChanged.addListener([z = engine::Ref<game::SliderSettings>(zoom)] {
            if (z) z->OnChangeFunction();
        });
    }

    // `rifleCount` rifles as children of the holder; `configure` runs on each before it wakes.
    void buildPlayer(int rifleCount = 1, std::function<void(game::SniperRifle&, int)> configure = {}) {
        world().beginBatch();
        buildHud();
        player = engine::GameObject::create("Player");
        auto* view = engine::GameObject::create("MainCamera", &player->transform());
        view->setTag("MainCamera");
        camera = view->addComponent<engine::Camera>();
        motor = player->addComponent<kits::PlayerMotor>();
        motor->mainCamera = view;
        // Without sway the aim stays straight ahead, so shots and camera values are repeatable.
        motor->swayAmount = {0.0f, 0.0f};
        holder = player->addComponent<game::SniperWeaponHolder>();
        holder->viewCamera = camera;
        input = player->addComponent<game::FPSInputController>();
        for (int i = 0; i < rifleCount; ++i) {
            auto* g = engine::GameObject::create("Rifle " + std::to_string(i), &holder->transform());
            g->setActive(false);
            g->addComponent<engine::AudioSource>()->playOnAwake = false;
            g->addComponent<engine::Animator>()->setController(rifleController());
            auto* rifle = g->addComponent<game::SniperRifle>();
            rifle->actionBullet.path = "bullets/action";
            rifle->bullet.path = "bullets/plain";
            // Runs after the defaults above, so a test can override any of them, the bullet paths
            // included.
            if (configure) configure(*rifle, i);
            rifles.push_back(rifle);
        }
        world().endBatch();
    }

    // The holder keeps its rifle as the base type. The unchecked cast holds because buildPlayer
    // gives it only game::SniperRifle children. Call it after buildPlayer, as `holder` is null
    // until then.
    game::SniperRifle* held() const { return static_cast<game::SniperRifle*>(holder->heldRifle.get()); }

    game::PlayerUIManager* ui = nullptr;
    engine::Slider* slider = nullptr;
    game::SliderSettings* zoom = nullptr;
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
    kits::PlayerMotor* motor = nullptr;
    game::SniperWeaponHolder* holder = nullptr;
    game::FPSInputController* input = nullptr;
    std::vector<game::SniperRifle*> rifles;
};

} // namespace testsupport
