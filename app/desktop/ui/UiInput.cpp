/*
 * Finds the control under a pointer or chosen by the keys and turns presses, moves and typing into
 * actions on it. A press is remembered per pointer from pointerDown until pointerUp, which clicks
 * through activate, as submit does for the keys. Both routes test cover with controlAt, so
 * whatever hides a control from the pointer hides it from the keys. states_ carries the ids of the
 * pressed, hovered and focused controls, and has to change together with the presses, selection
 * and focus kept here.
 */
#include "app/desktop/ui/UiInput.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchButton.h"

#include <algorithm>
#include <vector>

namespace app::ui {

namespace {

// Holds a bare pointer, so a list of these is good only for the query that built it.
struct Hit {
    const engine::Graphic* graphic;
    engine::Rect rect;
};

// Every drawn element, in drawing order (the last is on top).
void collect(const engine::GameObject& object, const CanvasSpace& space, std::vector<Hit>& out) {
    // An inactive object takes its whole subtree out, whereas a disabled graphic drops only
    // itself. An object is listed before its children, which puts them on top of it.
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get()); g && g->enabled())
            out.push_back({g, pixelRect(object, space)});
    for (const engine::Transform* child : object.transform().children()) collect(child->gameObject(), space, out);
}

std::vector<Hit> drawnElements(engine::Vec2 window) {
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* c : engine::findObjectsOfType<engine::Canvas>()) {
        const engine::Transform* up = c->transform().parent();
        while (up && !up->gameObject().getComponent<engine::Canvas>()) up = up->parent();
        // Only outermost canvases are starting points, since collect reaches nested ones through
        // their parents and would otherwise list them twice.
        if (!up && c->enabled()) canvases.push_back(c);
    }
    // Stable, so canvases with equal sortingOrder keep the order they were found in.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Hit> hits;
    for (engine::Canvas* c : canvases) collect(c->gameObject(), canvasSpace(*c, window), hits);
    return hits;
}

engine::Canvas* canvasOf(const engine::GameObject& object) { return object.getComponentInParent<engine::Canvas>(true); }

} // namespace

// Searches from the topmost element down. `blocked`, when given, tells whether the interface stops
// the press, which can be so with no control returned. A control that is enabled but not
// interactable is still returned, so it shields what lies beneath.
engine::Selectable* UiInput::controlAt(engine::Vec2 at, bool* blocked) const {
    if (blocked) *blocked = false;
    const std::vector<Hit> hits = drawnElements(window_);
    for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
        if (!it->rect.contains(at) || !it->graphic->raycastTarget) continue;
        // The control may sit on a parent, so a raycast-target label or icon inside a button leads
        // to the button.
        auto* control = it->graphic->gameObject().getComponentInParent<engine::Selectable>();
        if (control && control->isActiveAndEnabled()) {
            if (blocked) *blocked = true;
            return control;
        }
        // Labels let presses through; any visible image stops them.
        if (dynamic_cast<const engine::Image*>(it->graphic) && it->graphic->color.a > 0.01f) {
            if (blocked) *blocked = true;
            return nullptr;
        }
    }
    return nullptr;
}

bool UiInput::pointerDown(PointerId pointer, engine::Vec2 at) {
    bool blocked = false;
    engine::Selectable* control = controlAt(at, &blocked);
    // A press anywhere but on the field being edited ends the edit before the press itself takes
    // effect.
    if (focused_ && control != focused_.get()) endEdit();
    // The press is stored even without a target, so pointerUp can still report that it began on
    // the interface.
    Press press{control && control->isInteractable() ? control : nullptr, blocked};
    if (press.target) {
        states_->pressed.insert(press.target->instanceId());
        // Sliders jump to the pointer and held buttons engage at the press; other controls wait
        // for the release.
        if (dynamic_cast<engine::Slider*>(press.target.get())) dragSlider(*press.target, at);
        if (auto* hold = dynamic_cast<engine::TouchButton*>(press.target.get())) hold->press();
    }
    presses_[pointer] = press;
    return blocked;
}

void UiInput::pointerMove(PointerId pointer, engine::Vec2 at) {
    auto it = presses_.find(pointer);
    if (it == presses_.end() || !it->second.target) return;
    if (dynamic_cast<engine::Slider*>(it->second.target.get())) dragSlider(*it->second.target, at);
}

bool UiInput::pointerUp(PointerId pointer, engine::Vec2 at) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return false;
    // Copied because erasing the entry destroys the original.
    const Press press = it->second;
    presses_.erase(it);
    engine::Selectable* target = press.target.get();
    if (!target) return press.onInterface;
    states_->pressed.erase(target->instanceId());
    // A held control lets go wherever the pointer is lifted.
    if (auto* hold = dynamic_cast<engine::TouchButton*>(target)) {
        hold->release();
        return true;
    }
    // A click needs the release to land on the control that was pressed, still interactable.
    // Sliding off cancels it, yet the release still counts as the interface's.
    if (!target->isInteractable() || controlAt(at) != target) return true;
    activate(target);
    return true;
}

void UiInput::hover(engine::Vec2 at) {
    engine::Selectable* control = controlAt(at);
    // An id of 0 stands for no control.
    states_->hovered = control && control->isInteractable() ? control->instanceId() : 0;
}

void UiInput::cancelPointers() {
    // Held buttons must be released before the presses are cleared, because a later pointerUp
    // would find no entry and leave them held.
    for (auto& [id, press] : presses_)
        if (auto* hold = dynamic_cast<engine::TouchButton*>(press.target.get())) hold->release();
    presses_.clear();
    states_->pressed.clear();
    states_->hovered = 0;
}

void UiInput::dragSlider(engine::Selectable& control, engine::Vec2 at) const {
    // Callers have already checked the type with dynamic_cast, which this static_cast depends on.
    auto& slider = static_cast<engine::Slider&>(control);
    // The handle moves within its parent's rect, as the fill does within its parent's.
    const engine::GameObject* area = &slider.gameObject();
    // The handle's parent is preferred, then the fill's parent, and the slider's own rect serves
    // when neither exists.
    if (auto* handle = slider.handleRect.get(); handle && handle->transform().parent())
        area = &handle->transform().parent()->gameObject();
    else if (auto* fill = slider.fillRect.get(); fill && fill->transform().parent())
        area = &fill->transform().parent()->gameObject();
    const engine::Canvas* canvas = canvasOf(*area);
    if (!canvas) return;
    slider.setNormalizedValue(slider.fractionAt(at, pixelRect(*area, canvasSpace(*canvas, window_))));
}

namespace {

struct Choice {
    engine::Selectable* control;
    engine::Vec2 centre;
};

// Every control the player could operate now, once each, where it is drawn. A control whose own
// image takes no presses (a display such as a health bar) is no more the keys' than the pointer's.
std::vector<Choice> operable(engine::Vec2 window) {
    std::vector<Choice> out;
    for (const Hit& h : drawnElements(window)) {
        auto* c = h.graphic->gameObject().getComponentInParent<engine::Selectable>();
        // The graphic must be on the control's own object, so a child label neither lists the
        // control nor supplies its centre.
        if (!c || !c->isInteractable() || &c->gameObject() != &h.graphic->gameObject() || !h.graphic->raycastTarget) continue;
        bool seen = false;
        // An object with several graphics would otherwise appear once for each.
        for (const Choice& o : out) seen = seen || o.control == c;
        if (!seen) out.push_back({c, h.rect.center()});
    }
    return out;
}

} // namespace

// A control the keys may reach: one a pointer could press at its middle, so nothing under a dialog
// or its shade.
bool UiInput::reachable(engine::Selectable& control) const {
    const engine::Canvas* canvas = canvasOf(control.gameObject());
    return canvas && controlAt(pixelRect(control.gameObject(), canvasSpace(*canvas, window_)).center()) == &control;
}

engine::Selectable* UiInput::selected() const {
    // Tested afresh on each call: a covered or disabled selection reads as none but is not
    // forgotten, and counts again once reachable unless dropCoveredSelection has run.
    engine::Selectable* s = selected_.get();
    return s && s->isInteractable() && reachable(*s) ? s : nullptr;
}

void UiInput::dropCoveredSelection() {
    engine::Selectable* s = selected_.get();
    if (!s || selected()) return;
    // The highlight is cleared only if it is on this control; the pointer may have moved it
    // elsewhere.
    if (states_->hovered == s->instanceId()) states_->hovered = 0;
    selected_ = nullptr;
}

bool UiInput::navigate(engine::Vec2 direction) {
    std::vector<Choice> choices = operable(window_);
    std::erase_if(choices, [&](const Choice& c) { return !reachable(*c.control); });
    if (choices.empty()) return false;
    // Points into `choices`, which must not change from here on.
    const Choice* from = nullptr;
    for (const Choice& c : choices)
        if (c.control == selected()) from = &c;
    // The first move starts at the screen's main control, else at the top-left one.
    const bool anyPrimary = std::ranges::any_of(choices, [](const Choice& c) { return c.control->primary; });
    const Choice* best = nullptr;
    float bestScore = 0.0f;
    for (const Choice& c : choices) {
        float score = 0.0f;
        if (!from) {
            if (anyPrimary && !c.control->primary) continue;
            // The lowest score wins and y points up, so a pixel of height outweighs four across:
            // (300, 600) scores -2100 and beats (100, 500) at -1900.
            score = -c.centre.y * 4.0f + c.centre.x; // top first, then left
        } else {
            if (c.control == from->control) continue;
            const engine::Vec2 d = c.centre - from->centre;
            const float along = glm::dot(d, direction);
            // Leaves out controls behind the current one or level with it.
            if (along <= 1.0f) continue;
            // Sideways distance costs double. Moving right, a control 100 straight ahead scores
            // 100, while one 60 ahead and 40 off the line scores 60 + 80 = 140.
            score = along + 2.0f * std::abs(d.x * direction.y - d.y * direction.x); // straight ahead first
        }
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    // With nowhere to go, the result is still true when something is selected.
    if (!best) return from != nullptr;
    selected_ = best->control;
    states_->hovered = best->control->instanceId();
    return true;
}

bool UiInput::submit() {
    engine::Selectable* target = selected();
    if (!target) return false;
    activate(target);
    return true;
}

bool UiInput::adjust(float tenths) {
    auto* slider = dynamic_cast<engine::Slider*>(selected());
    if (!slider) return false;
    const float step = (slider->maxValue() - slider->minValue()) / 10.0f;
    // Whole-number sliders move by at least 1: a range of 0 to 3 has a step of 0.3, which rounds
    // to 0 and is raised to 1.
    slider->setValue(slider->value() + tenths * (slider->wholeNumbers() ? std::max(1.0f, std::round(step)) : step));
    return true;
}

// A focused field that stops being interactable ignores the keyboard but keeps the focus.
bool UiInput::editing() const { return focused_ && focused_->isInteractable(); }

bool UiInput::typeText(const std::string& utf8) {
    if (!editing()) return false;
    auto* field = static_cast<engine::InputField*>(focused_.get());
    field->setText(field->text() + utf8);
    return true;
}

bool UiInput::backspace() {
    if (!editing()) return false;
    auto* field = static_cast<engine::InputField*>(focused_.get());
    std::string text = field->text();
    // Drop the whole last character, not its last byte.
    std::size_t cut = text.size();
    while (cut > 0 && (static_cast<unsigned char>(text[cut - 1]) & 0xC0) == 0x80) --cut;
    // The loop above has passed the continuation bytes, and this removes the lead byte: for C3 A9
    // it skips A9, then C3 goes too.
    if (cut > 0) --cut;
    text.resize(cut);
    field->setText(text);
    return true;
}

bool UiInput::confirm() {
    if (!editing()) return false;
    endEdit();
    return true;
}

// Typing has already gone into the field's text, and cancelling does not restore the earlier text
// here.
bool UiInput::cancel() { return confirm(); }

void UiInput::endEdit() {
    // The local copy keeps hold of the field while the focus is cleared, so anything the field's
    // own endEdit sets off already sees editing as over.
    engine::Ref<engine::Selectable> field = focused_;
    focused_ = nullptr;
    states_->focusedField = 0;
    if (auto* f = dynamic_cast<engine::InputField*>(field.get())) f->endEdit();
}

// A press on a control: buttons and toggles click, an input field takes the keyboard.
void UiInput::activate(engine::Selectable* target) {
    // Sliders and held buttons match no branch, as their work is done during the press.
    if (auto* button = dynamic_cast<engine::Button*>(target))
        button->click();
    else if (auto* toggle = dynamic_cast<engine::Toggle*>(target))
        toggle->click();
    else if (dynamic_cast<engine::InputField*>(target)) {
        focused_ = target;
        states_->focusedField = target->instanceId();
    }
}

} // namespace app::ui
