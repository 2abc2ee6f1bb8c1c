/*
 * Finds buttons by what their click entries do and taps them in step order. Each advance call
 * looks up the current step's button afresh, waits out the reading time and taps at most once.
 */
#include "app/autoplay/MenuRoute.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

namespace app {

namespace {

constexpr double kReadingTime = 1.0; // real seconds a screen is looked at before its button is tapped

// Climbs the base types too, so a step naming a base component also matches derived ones.
bool carries(const engine::GameObject& object, const std::string& type) {
    for (const auto& c : object.components())
        for (const engine::TypeInfo* t = c->typeInfo(); t; t = t->baseType())
            if (t->name == type) return true;
    return false;
}

// A step with `shows` matches only a SetActive(true) entry; otherwise the operation must match,
// and the argument only if the step gives one.
bool does(const engine::EventList::Entry& e, const MenuStep& step) {
    if (!step.shows.empty()) {
        const auto* target = dynamic_cast<const engine::GameObject*>(e.target.get());
        const auto* on = std::get_if<bool>(&e.argument);
        return e.operation == "SetActive" && on && *on && target && carries(*target, step.shows);
    }
    if (e.operation != step.operation) return false;
    if (!step.argument) return true;
    const auto* i = std::get_if<int>(&e.argument);
    return i && *i == *step.argument;
}

} // namespace

engine::Button* MenuRoute::find(const MenuStep& step) {
    for (engine::Button* b : engine::findObjectsOfType<engine::Button>())
        if (b->isInteractable())
            for (const auto& e : b->onClick.entries)
                if (does(e, step)) return b;
    return nullptr;
}

bool MenuRoute::advance() {
    if (finished()) return true;
    engine::Button* button = find(steps_[next_]);
    const double now = engine::Engine::current().time().realTime;
    if (!button) {
        // A button that disappears restarts the wait: shown at 10.0 s, gone, back at 10.6 s, it is
        // tapped from 11.6 s.
        shownAt_.reset();
        return false;
    }
    if (!shownAt_) shownAt_ = now;
    if (now - *shownAt_ < kReadingTime) return false;
    engine::log::info("tap \"{}\": {}", button->gameObject().name(), steps_[next_].words);
    shownAt_.reset();
    ++next_;
    button->click();
    return finished();
}

} // namespace app
