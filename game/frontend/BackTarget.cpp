#include "game/frontend/BackTarget.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Where an object is drawn among the interface: its root canvas's sorting order, then the path of
// sibling indices from the top; the larger key is drawn later, over the smaller.
std::vector<int> drawKey(const engine::GameObject& object) {
    std::vector<int> path;
    const engine::Transform* t = &object.transform();
    int order = 0;
    for (; t; t = t->parent()) {
        path.push_back(t->siblingIndex());
        if (const auto* canvas = t->gameObject().getComponent<engine::Canvas>()) order = canvas->sortingOrder;
    }
    path.push_back(order);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace

void BackTarget::Back() {
    if (engine::Button* b = button.get()) b->click();
    onBack.invoke();
}

BackTarget* BackTarget::top() {
    BackTarget* best = nullptr;
    std::vector<int> bestKey;
    for (BackTarget* t : engine::findObjectsOfType<BackTarget>()) {
        if (!t->enabled()) continue;
        std::vector<int> key = drawKey(t->gameObject());
        if (!best || key >= bestKey) {
            best = t;
            bestKey = std::move(key);
        }
    }
    return best;
}

LONGSHOT_COMPONENT(BackTarget) {
    type.field("button", &BackTarget::button)
        .field("onBack", &BackTarget::onBack)
        .field("onFocusLoss", &BackTarget::onFocusLoss)
        .op("Back", &BackTarget::Back);
}

} // namespace game
