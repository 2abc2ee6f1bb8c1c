/*
 * Writes a game run to a text file as it happens: a header with the starting state, then input
 * events, runs of equal frames and state checks. Engine callbacks turn input into events and queue
 * them; beforeFrame writes the queue ahead of the frame that will see it and counts that frame,
 * and afterFrame adds a check when game time enters a new second. The two must be called as a pair
 * around each frame. Once finish has run, later calls record nothing.
 */
#include "app/replay/InputRecorder.h"

#include "app/replay/StateDigest.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Selectable.h"

#include <cmath>

namespace app {

InputRecorder::InputRecorder(engine::Engine& game, std::string path) : game_(game), path_(std::move(path)) {}

std::unique_ptr<InputRecorder> InputRecorder::open(const std::string& path, engine::Engine& game, std::uint32_t seed,
                                                   int startScene, std::string& error) {
    std::unique_ptr<InputRecorder> r(new InputRecorder(game, path));
    r->out_.open(path, std::ios::binary | std::ios::trunc);
    if (!r->out_) {
        error = "cannot write the recording " + path;
        return nullptr;
    }
    Recording start;
    start.seed = seed;
    start.content = contentHash(engine::ContentPaths::root());
    start.build = buildName();
    start.startScene = startScene;
    start.profile = game.prefs().entries();
    start.settings.assign(game.settings().entries().begin(), game.settings().entries().end());
    r->out_ << formatHeader(start);
    r->out_.flush();
    game.input().setObserver(r.get());
    InputRecorder* self = r.get();
    // A pause raised while a frame is running is left out, so just those that come from outside a
    // frame are recorded.
    r->pauseListener_ = engine::Application::onPause.subscribe([self](bool paused) {
        if (self->inFrame_ || self->finished_) return;
        InputEvent e;
        e.kind = InputEvent::Kind::Pause;
        e.down = paused;
        self->add(std::move(e));
    });
    return r;
}

// Unless finish has already run, this still reads game_ and so needs a living engine.
InputRecorder::~InputRecorder() { finish(); }

void InputRecorder::add(InputEvent event) {
    if (!finished_) pending_.push_back(std::move(event));
}

// Closes the current run of equal frames. Zero frames write nothing, since the parser refuses a
// count below 1.
void InputRecorder::flushRun() {
    if (runFrames_ > 0) out_ << formatFrames(runFrames_, runDelta_);
    runFrames_ = 0;
}

void InputRecorder::beforeFrame(double realDelta) {
    if (finished_) return;
    // The front end may have set the device before the recording began.
    if (!deviceKnown_) {
        deviceKnown_ = true;
        if (game_.input().device() != engine::InputDevice::KeyboardMouse) deviceChanged(game_.input().device());
    }
    // The screen's size is read by the game (the aim point is its centre).
    if (engine::Screen::width() != screenWidth_ || engine::Screen::height() != screenHeight_) {
        screenWidth_ = engine::Screen::width();
        screenHeight_ = engine::Screen::height();
        InputEvent e;
        e.kind = InputEvent::Kind::Screen;
        e.width = screenWidth_;
        e.height = screenHeight_;
        add(std::move(e));
    }
    // A frames line holds one length, and the events before it belong to its first frame, so a new
    // length or any input ends the run. Three frames of 0.5, a key press and two more frames of
    // 0.5 give a line for 3 frames, the key line, then a line for 2.
    if (!pending_.empty() || realDelta != runDelta_) {
        flushRun();
        for (const InputEvent& e : pending_) out_ << formatEvent(e);
        pending_.clear();
        runDelta_ = realDelta;
    }
    ++runFrames_;
    inFrame_ = true;
}

void InputRecorder::afterFrame() {
    if (finished_) return;
    inFrame_ = false;
    // A jump from 1.9 to 4.2 writes a single check and sets lastSecond_ to 4. As lastSecond_
    // starts at 0, the first check comes at 1.0 or later.
    const auto second = static_cast<long long>(std::floor(game_.time().gameTime));
    if (second > lastSecond_) {
        lastSecond_ = second;
        check();
    }
}

void InputRecorder::check() {
    // The frames so far must stand before the check, or it would describe a state the reader has
    // not reached.
    flushRun();
    out_ << formatCheck(digestState(game_, profile_));
    lastCheckFrame_ = game_.time().frameCount;
    out_.flush();
}

void InputRecorder::finish() {
    if (finished_) return;
    // afterFrame may have checked this very frame already; it is not checked twice.
    if (game_.time().frameCount != lastCheckFrame_) check();
    flushRun();
    out_ << "end\n";
    out_.flush();
    finished_ = true;
    if (game_.input().observer() == this) game_.input().setObserver(nullptr);
    if (engine::Engine::hasCurrent() && &engine::Engine::current() == &game_)
        engine::Application::onPause.unsubscribe(pauseListener_);
    // A failed stream stays failed, so this one test also covers the earlier writes.
    if (!out_) engine::log::error("the recording {} could not be written in full", path_);
}

void InputRecorder::axisSet(std::string_view name, float value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Axis;
    e.name = name;
    e.value = value;
    add(std::move(e));
}

void InputRecorder::axisDelta(std::string_view name, float delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Drag;
    e.name = name;
    e.value = delta;
    add(std::move(e));
}

void InputRecorder::button(std::string_view name, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Button;
    e.name = name;
    e.down = down;
    add(std::move(e));
}

void InputRecorder::key(engine::KeyCode key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.key = key;
    e.down = down;
    add(std::move(e));
}

void InputRecorder::releasedAll() {
    InputEvent e;
    e.kind = InputEvent::Kind::ReleaseAll;
    add(std::move(e));
}

void InputRecorder::deviceChanged(engine::InputDevice device) {
    InputEvent e;
    e.kind = InputEvent::Kind::Device;
    e.device = device;
    add(std::move(e));
}

void InputRecorder::control(engine::Selectable& control, std::string_view operation, const engine::Value& argument) {
    InputEvent e;
    e.kind = InputEvent::Kind::Control;
    e.name = objectPath(control.gameObject());
    e.component = control.typeInfo() ? control.typeInfo()->name : "Selectable";
    e.operation = operation;
    e.argument = argument;
    add(std::move(e));
}

} // namespace app
