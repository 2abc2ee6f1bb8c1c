/*
 * Loads a scene in a coroutine while painting its progress on an optional image and label. Each
 * frame the routine reads the operation's progress, shows it, and permits the scene switch once
 * the load is ready.
 */
#include "game/profile/SceneLoading.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace game {

void LoadingDisplay::reset() const {
    if (radial) radial->setFillAmount(0);
    if (text) text->text.clear();
    if (screen) screen->setActive(true);
}

void LoadingDisplay::show(float progress, const std::string& suffix) const {
    if (radial) radial->setFillAmount(progress);
    if (text) text->text = progressText(progress, suffix);
}

std::string progressText(float progress, const std::string& suffix) {
    // The cast drops the fraction: 0.456 with the suffix "%" gives "45%".
    return std::to_string(static_cast<int>(progress * 100.0f)) + suffix;
}

engine::Routine LoadTheLevel(std::shared_ptr<engine::AsyncOperation>* handle, SceneTarget target, LoadingDisplay display,
                             std::string suffix, bool resetDisplay) {
    auto& scenes = engine::Engine::current().scenes();
    std::shared_ptr<engine::AsyncOperation> op = std::holds_alternative<int>(target)
                                                     ? scenes.loadSceneAsync(std::get<int>(target))
                                                     : scenes.loadSceneAsync(std::get<std::string>(target));
    *handle = op;
    if (!op) co_return; // unknown scene: the scene manager has logged it
    if (resetDisplay) display.reset();
    while (!op->isDone()) {
        const float progress = op->progress();
        display.show(progress, suffix);
        // Exactly 0.9 means loaded and waiting for the switch; 0.89999 or 0.95 are not it.
        if (progress == 0.9f) {
            // Progress rests at 0.9 until activation is allowed, so the display is raised to 100
            // by hand; otherwise it would stop at 90.
            display.show(1.0f, suffix);
            op->allowSceneActivation = true;
        }
        co_await engine::nextFrame();
    }
}

} // namespace game
