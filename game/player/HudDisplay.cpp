/*
 * Brings the play display in line with the game once per frame: play screen, touch layout, canvas
 * visibility, then the held rifle's readouts. LateUpdate polls the managers' state instead of
 * being told of changes, and the helpers write only what differs. The steps that must also work
 * while play is not live come before its early return. Layouts are computed from placements
 * recorded at first sight, so they can be applied repeatedly without drifting.
 */
#include "game/player/HudDisplay.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/PlayerOptions.h"
#include "game/frontend/SliderSettings.h"
#include "game/mission/GameStateManager.h"
#include "game/player/FinalCameraEffect.h"
#include "game/player/PlayerUIManager.h"
#include "game/player/SniperRifle.h"
#include "kits/bullet/ActionCamera.h"

#include <fmt/format.h>

namespace game {

namespace {

// Does nothing on a null object or when the state already fits, so it can be called every frame.
void setActive(engine::GameObject* object, bool on) {
    if (object && object->activeSelf() != on) object->setActive(on);
}

template <class C> void setActiveOf(const engine::Ref<C>& component, bool on) {
    if (component) setActive(&component->gameObject(), on);
}

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label && label->text != text) label->setText(std::move(text));
}

// A result is shown (a time-out leaves the world running behind it) or asked for and on its way.
bool missionOver() {
    const GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm) return false;
    // The casts pick the overloads without parameters, which are the ones scheduled as delayed
    // calls.
    return gsm->resultShown() || gsm->isInvoking(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelCompleted)) ||
           gsm->isInvoking(static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelFailed));
}

bool finalCamera() {
    const FinalCameraEffect* fce = FinalCameraEffect::instance.get();
    return fce && fce->running();
}

// The bullet camera in flight, if any, without a walk over every component each frame.
bool bulletCamera() { return kits::ActionCamera::instance.get() != nullptr; }

bool killCamera() { return finalCamera() || bulletCamera(); }

// A label's alignment with left and right swapped for a left hand.
engine::TextAlignment mirror(engine::TextAlignment a, bool leftHanded) {
    // The values run in rows of three, so v % 3 is the column. Left and right trade places and the
    // centre stays: 3 becomes 5, 5 becomes 3, 4 remains 4.
    const int v = static_cast<int>(a);
    return leftHanded ? static_cast<engine::TextAlignment>(v - v % 3 + (2 - v % 3)) : a;
}

} // namespace

bool HudDisplay::live() { return GameStateManager::isGameRunning && !killCamera() && !missionOver(); }

SniperRifle* HudDisplay::heldRifle() {
    // The scene is searched only while no holder is known; the reference is kept for later frames.
    if (!holder_) holder_ = engine::findObjectOfType<kits::WeaponHolder>();
    // Null when there is no holder, its hands are empty, or it holds a weapon that is not a
    // SniperRifle.
    return holder_ ? dynamic_cast<SniperRifle*>(holder_->heldRifle.get()) : nullptr;
}

// The final camera hides and restores the play screen itself; a bullet that reaches no final
// camera gives it back here.
void HudDisplay::followBulletCamera() {
    GameStateManager* gsm = GameStateManager::instance.get();
    if (!gsm) return;
    const bool flying = bulletCamera();
    // Only a screen that was showing is hidden and noted, so one that something else had hidden is
    // not brought back later.
    if (flying && !hidGameplay_ && gsm->gameplayScreen && gsm->gameplayScreen->activeSelf()) {
        gsm->HideGameplay();
        hidGameplay_ = true;
    } else if (!flying && hidGameplay_) {
        hidGameplay_ = false;
        // The final camera may have taken over by now, or play may have stopped; in both cases the
        // screen is not shown from here.
        if (!finalCamera() && GameStateManager::isGameRunning) gsm->ShowGameplay();
    }
}

// The placement a rect had when first asked for. Ask before changing the rect, since whatever is
// found then is kept as its original from there on.
HudDisplay::Placement HudDisplay::original(const engine::RectTransform& rect) {
    for (const auto& [r, p] : originals_)
        if (r.get() == &rect) return p;
    Placement p{rect.anchorMin, rect.anchorMax, rect.anchoredPosition, rect.sizeDelta};
    if (const auto* label = rect.gameObject().getComponent<engine::Text>()) p.alignment = label->alignment;
    originals_.emplace_back(const_cast<engine::RectTransform*>(&rect), p);
    return p;
}

void HudDisplay::layOut(bool leftHanded, float buttonScale) {
    leftHanded_ = leftHanded;
    buttonScale_ = buttonScale;
    for (const auto& r : mirrored)
        if (engine::RectTransform* rt = r.get()) {
            const Placement p = original(*rt);
            // Mirroring swaps the two anchors as well as flipping them, so the minimum stays below
            // the maximum: 0.8 to 1.0 becomes 0.0 to 0.2. The offset changes sign to match.
            rt->anchorMin = {leftHanded ? 1.0f - p.anchorMax.x : p.anchorMin.x, p.anchorMin.y};
            rt->anchorMax = {leftHanded ? 1.0f - p.anchorMin.x : p.anchorMax.x, p.anchorMax.y};
            rt->anchoredPosition = {leftHanded ? -p.position.x : p.position.x, p.position.y};
            if (auto* label = rt->gameObject().getComponent<engine::Text>()) label->alignment = mirror(p.alignment, leftHanded);
        }
    // Scaled from the recorded size, not the present one, so going to 1.5 and back to 1 restores
    // the content's own size.
    for (const auto& r : scaled)
        if (engine::RectTransform* rt = r.get()) rt->sizeDelta = original(*rt).size * buttonScale;
}

void HudDisplay::LateUpdate() {
    // Comes first because a flying bullet makes play not live, and the return further down would
    // skip it.
    followBulletCamera();
    // The layout runs only when a setting differs from the one last applied. The members start at
    // right-handed and 1, so a player with those settings keeps the content's placement untouched.
    if (const bool left = PlayerOptions::on(options::TouchLeftHanded);
        left != leftHanded_ || PlayerOptions::get(options::TouchButtonScale) != buttonScale_)
        layOut(left, PlayerOptions::get(options::TouchButtonScale));
    const bool isLive = live();
    // Once the mission is over the scope stays closed, so no live scope shows behind a result.
    if (!isLive && missionOver())
        if (PlayerUIManager* ui = PlayerUIManager::instance.get())
            if (SliderSettings* zoom = ui->sliderSettings()) zoom->Reset();
    // Only the canvas is switched, because this component has to keep running to turn it on again.
    if (auto* canvas = gameObject().getComponent<engine::Canvas>(); canvas && canvas->enabled() != isLive)
        canvas->setEnabled(isLive);
    const bool touch = engine::Input::device() == engine::InputDevice::Touch;
    for (const auto& control : touchControls) setActive(control.get(), touch);
    // The rifle's readouts are left as they are while the canvas is not drawn.
    if (!isLive) return;
    if (SniperRifle* rifle = heldRifle()) showRifle(*rifle);
}

void HudDisplay::showRifle(SniperRifle& rifle) {
    if (engine::Image* mark = reticle.get(); mark && mark->sprite != rifle.reticle) mark->sprite = rifle.reticle;
    const int loaded = rifle.loadedRounds();
    setText(ammoText, rifle.unlimitedReserve ? fmt::format("{}", loaded) : fmt::format("{} / {}", loaded, rifle.reserve));
    // A different rifle restarts the name's time. The first one counts as a switch too, since
    // shown_ begins empty.
    if (shown_.get() != &rifle) {
        shown_ = &rifle;
        nameUntil_ = engine::Time::unscaledTime() + nameSeconds;
        setText(rifleName, rifle.displayName);
    }
    setActiveOf(rifleName, engine::Time::unscaledTime() < nameUntil_ && !rifle.displayName.empty());
    const engine::Slider* slider = PlayerUIManager::instance ? PlayerUIManager::instance->slider.get() : nullptr;
    // Requiring a value above zero also protects the division below. Without a slider the rifle
    // counts as unzoomed.
    const bool zoomed = rifle.zoomed && slider && slider->value() > 0.0f;
    // Stands before the label check, so the play hint reacts even in a display without a zoom
    // label.
    showPlayHint(!zoomed);
    if (zoomText) {
        setActiveOf(zoomText, zoomed);
        setActive(zoomHint.get(), !zoomed);
        // A smaller slider value means a stronger zoom: a maximum of 60 at a value of 15 reads
        // 4.0, and the maximum itself reads 1.0.
        if (zoomed) setText(zoomText, fmt::format("{:.1f}\u00d7", slider->maxValue() / slider->value()));
    }
}

// Only the label is switched: the mission keeps the hint's object shown through play.
void HudDisplay::showPlayHint(bool shown) {
    const GameStateManager* gsm = GameStateManager::instance.get();
    if (engine::Text* hint = gsm ? gsm->hintTextGameplay.get() : nullptr; hint && hint->enabled() != shown)
        hint->setEnabled(shown);
}

LONGSHOT_COMPONENT(HudDisplay) {
    type.field("touchControls", &HudDisplay::touchControls)
        .field("reticle", &HudDisplay::reticle)
        .field("ammoText", &HudDisplay::ammoText)
        .field("rifleName", &HudDisplay::rifleName)
        .field("zoomText", &HudDisplay::zoomText)
        .field("zoomHint", &HudDisplay::zoomHint)
        .field("nameSeconds", &HudDisplay::nameSeconds)
        .field("mirrored", &HudDisplay::mirrored)
        .field("scaled", &HudDisplay::scaled);
}

} // namespace game
