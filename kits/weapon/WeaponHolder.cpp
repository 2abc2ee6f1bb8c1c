/*
 * Keeps a list of rifles with at most one held, and passes weapon input to that one. Rifles are
 * collected and attached once, before the first switch, because attach hands them the camera whose
 * field of view each switch resets.
 */
#include "kits/weapon/WeaponHolder.h"

#include "engine/reflect/Registry.h"

namespace kits {

void WeaponHolder::Start() {
    collectRifles();
    switchTo(index);
}

void WeaponHolder::collectRifles() {
    if (collected_) return;
    collected_ = true;
    if (rifles.empty())
        for (RifleBase* r : gameObject().getComponentsInChildren<RifleBase>(true)) rifles.emplace_back(r);
    for (auto& r : rifles)
        if (r) r->attach(*this, viewCamera.get());
}

void WeaponHolder::switchTo(int i) {
    if (const engine::Camera* cam = viewCamera.get(); cam && !cam->isActiveAndEnabled()) return;
    // A switch may come before Start, so the list is filled here as well; a second call returns at
    // once.
    collectRifles();
    for (auto& r : rifles)
        if (r) r->setRifleActive(false);
    heldRifle = nullptr;
    // With an index out of range or an empty entry, nothing is held and index keeps its last
    // value.
    if (i < 0 || i >= static_cast<int>(rifles.size()) || !rifles[static_cast<std::size_t>(i)]) return;
    index = i;
    heldRifle = rifles[static_cast<std::size_t>(i)];
    heldRifle->setRifleActive(true);
}

void WeaponHolder::switchToNext() {
    if (rifles.empty()) return;
    // Of three rifles, index 2 gives 3 % 3 = 0, the first.
    switchTo((index + 1) % static_cast<int>(rifles.size()));
}

void WeaponHolder::shoot() {
    if (RifleBase* r = heldRifle.get()) r->shoot();
}
void WeaponHolder::zoom(bool on) {
    if (RifleBase* r = heldRifle.get()) r->setZoom(on);
}
void WeaponHolder::zoomStep(int step) {
    if (RifleBase* r = heldRifle.get()) r->zoomStep(step);
}
void WeaponHolder::offsetAdjust(engine::Vec2 step) {
    if (RifleBase* r = heldRifle.get()) r->offsetAdjust(step);
}
void WeaponHolder::reload() {
    if (RifleBase* r = heldRifle.get()) r->reload();
}

LONGSHOT_COMPONENT(WeaponHolder) {
    type.field("viewCamera", &WeaponHolder::viewCamera)
        .field("rifles", &WeaponHolder::rifles)
        .field("index", &WeaponHolder::index)
        .op("shoot", &WeaponHolder::shoot)
        .op("zoom", &WeaponHolder::zoom)
        .op("zoomStep", &WeaponHolder::zoomStep)
        .op("reload", &WeaponHolder::reload)
        .op("switchTo", &WeaponHolder::switchTo)
        .op("switchToNext", &WeaponHolder::switchToNext);
}

} // namespace kits
