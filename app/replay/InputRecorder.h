#pragma once

#include "app/replay/Recording.h"
#include "engine/input/InputObserver.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Writes a recording of a run as it is played, for --replay: how it started (seed, content,
// build, first scene, profile), every frame's input and real length, and the state once per
// second of game time. It listens to the engine's input from before the first scene starts to the
// end of the run; the file is written as the run goes, so a run cut short still replays up to
// where it got.
class InputRecorder final : public engine::InputObserver {
public:
    // Opens `path` and writes the start. Null, with `error` set, when the file cannot be written.
    static std::unique_ptr<InputRecorder> open(const std::string& path, engine::Engine& game, std::uint32_t seed, int startScene,
                                               std::string& error);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Around every frame the front end runs.
    void beforeFrame(double realDelta);
    void afterFrame();
    // The last state check and the end mark; the recorder stops listening. Also on destruction.
    void finish();

    const std::string& path() const { return path_; }

    void axisSet(std::string_view name, float value) override;
    void axisDelta(std::string_view name, float delta) override;
    void button(std::string_view name, bool down) override;
    void key(engine::KeyCode key, bool down) override;
    void releasedAll() override;
    void deviceChanged(engine::InputDevice device) override;
    void control(engine::Selectable& control, std::string_view operation, const engine::Value& argument) override;

private:
    InputRecorder(engine::Engine& game, std::string path);
    void add(InputEvent event);
    void flushRun();
    void check();

    engine::Engine& game_;
    std::string path_;
    std::ofstream out_;
    std::vector<InputEvent> pending_;
    long runFrames_ = 0; // frames without input of the same length, not written yet
    double runDelta_ = 0.0;
    long long lastSecond_ = 0;
    std::uint64_t lastCheckFrame_ = 0;
    std::vector<engine::PreferenceEntry> profile_;
    std::uint64_t pauseListener_ = 0;
    int screenWidth_ = 0, screenHeight_ = 0;
    bool inFrame_ = false;
    bool deviceKnown_ = false;
    bool finished_ = false;
};

} // namespace app
