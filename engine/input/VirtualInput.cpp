/*
 * Feeds are recorded as they arrive and turned into readable state once per frame. Presses and
 * releases set pending flags in a Control, axis deltas pile up beside the held axis value, and
 * beginFrame() moves both into the per-frame fields the getters read. Feeds pass through
 * listener() first, so an observer hears them only when they come from outside a frame and outside
 * a ControlScope.
 */
#include "engine/input/VirtualInput.h"

#include "engine/runtime/Engine.h"

namespace engine {

void VirtualInput::Control::press() {
    // A repeated press while already down is dropped, so key repeat cannot make a second down
    // edge.
    if (down) return;
    down = true;
    pressed = true;
}

void VirtualInput::Control::release() {
    if (!down) return;
    down = false;
    released = true;
}

void VirtualInput::Control::begin() {
    // A press and release between two frames leaves down false but both flags set: this frame
    // reads held, frameDown and frameUp all true, and the next reads all false.
    frameDown = pressed;
    frameUp = released;
    held = down || pressed;
    pressed = released = false;
}

float VirtualInput::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value + it->second.frameDelta;
}

const VirtualInput::Control* VirtualInput::findButton(std::string_view name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

bool VirtualInput::getButton(std::string_view name) const {
    const Control* c = findButton(name);
    return c && c->held;
}
bool VirtualInput::getButtonDown(std::string_view name) const {
    const Control* c = findButton(name);
    return c && c->frameDown;
}
bool VirtualInput::getButtonUp(std::string_view name) const {
    const Control* c = findButton(name);
    return c && c->frameUp;
}

bool VirtualInput::getKey(KeyCode k) const { return k < KeyCode::Count && key(k).held; }
bool VirtualInput::getKeyDown(KeyCode k) const { return k < KeyCode::Count && key(k).frameDown; }
bool VirtualInput::getKeyUp(KeyCode k) const { return k < KeyCode::Count && key(k).frameUp; }

void VirtualInput::setDevice(InputDevice device) {
    if (device == device_) return;
    if (InputObserver* o = listener()) o->deviceChanged(device);
    device_ = device;
}

void VirtualInput::setAxis(std::string_view name, float value) {
    if (InputObserver* o = listener()) o->axisSet(name, value);
    auto it = axes_.find(name);
    // Only a missing name builds a std::string; lookups of known axes compare the string_view
    // directly.
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.value = value;
}

void VirtualInput::addAxisDelta(std::string_view name, float delta) {
    if (InputObserver* o = listener()) o->axisDelta(name, delta);
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.pendingDelta += delta;
}

void VirtualInput::pressButton(std::string_view name) {
    if (InputObserver* o = listener()) o->button(name, true);
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Control{}).first;
    it->second.press();
}

void VirtualInput::releaseButton(std::string_view name) {
    if (InputObserver* o = listener()) o->button(name, false);
    auto it = buttons_.find(name);
    // Releasing a button that was never pressed creates no entry.
    if (it != buttons_.end()) it->second.release();
}

void VirtualInput::pressKey(KeyCode k) {
    if (InputObserver* o = listener(); o && k > KeyCode::None && k < KeyCode::Count) o->key(k, true);
    if (k > KeyCode::None && k < KeyCode::Count) keys_[static_cast<std::size_t>(k)].press();
}

void VirtualInput::consumeKeyDown(KeyCode k) {
    // Only the edge is cleared, so getKey() still reports the key as held.
    if (k > KeyCode::None && k < KeyCode::Count) keys_[static_cast<std::size_t>(k)].frameDown = false;
}

void VirtualInput::releaseKey(KeyCode k) {
    if (InputObserver* o = listener(); o && k > KeyCode::None && k < KeyCode::Count) o->key(k, false);
    if (k > KeyCode::None && k < KeyCode::Count) keys_[static_cast<std::size_t>(k)].release();
}

void VirtualInput::releaseAll() {
    if (InputObserver* o = listener()) o->releasedAll();
    // Going through release() gives whatever was down a normal up edge in the next frame. The
    // observer has heard one releasedAll() instead of a release per control.
    for (auto& [name, b] : buttons_) b.release();
    for (auto& k : keys_) k.release();
    for (auto& [name, a] : axes_) a.value = a.pendingDelta = 0;
}

void VirtualInput::beginFrame() {
    for (auto& [name, a] : axes_) {
        a.frameDelta = a.pendingDelta;
        a.pendingDelta = 0;
    }
    for (auto& [name, b] : buttons_) b.begin();
    for (auto& k : keys_) k.begin();
}

VirtualInput::ControlScope::ControlScope(Selectable& control, std::string_view operation, const Value& argument) {
    if (!Engine::hasCurrent()) return;
    input_ = &Engine::current().input();
    // The report must come before the increment, because listener() returns null at any depth
    // above zero. A nested scope raises the depth from 1 to 2 and so stays silent.
    if (InputObserver* o = input_->listener()) o->control(control, operation, argument);
    ++input_->controlDepth_;
}

VirtualInput::ControlScope::~ControlScope() {
    // input_ is null when no engine was current at construction, and then nothing was counted.
    if (input_) --input_->controlDepth_;
}

} // namespace engine
