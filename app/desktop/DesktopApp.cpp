#include "app/desktop/DesktopApp.h"

#include "app/GameSetup.h"
#include "app/desktop/DesktopPlatform.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/Window.h"
#include "app/desktop/audio/SdlAudioBackend.h"
#include "app/desktop/gl/SceneRenderer.h"
#include "app/desktop/input/InputRouter.h"
#include "app/desktop/ui/TouchControls.h"
#include "app/desktop/ui/UiInput.h"
#include "app/desktop/ui/UiRenderer.h"
#include "app/headless/Scenario.h"
#include "app/replay/InputRecorder.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

#include <SDL.h>
#include <atomic>
#include <memory>

namespace app {

namespace {

// Set from SDL's event filter, which on phones runs on the system's thread as the app goes to the
// background; the main loop turns changes into the engine's pause notification.
std::atomic<bool> backgrounded{false};

int SDLCALL backgroundFilter(void*, SDL_Event* e) {
    switch (e->type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        backgrounded = true;
        return 0;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        backgrounded = false;
        return 0;
    default:
        return 1;
    }
}

double now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// A screenshot run steps the game a fixed 1/30 s a frame, so frame N shows the same moment on any
// machine, as the headless runner does.
constexpr double kFixedDelta = 1.0 / 30.0;

class DesktopApp {
public:
    explicit DesktopApp(const Options& options) : options_(options), ui_(states_), touch_(), router_(ui_, touch_) {}

    int run(const std::function<void(engine::Engine&)>& prepare) {
        if (options_.script) {
            Scenario script;
            if (!loadScenarioFile(*options_.script, script)) return 2;
            scenario_.emplace(std::move(script));
        }
        if (!open()) return 1;
        if (prepare) prepare(*game_);
        const int first = startSceneIndex(*game_, options_);
        if (first < 0) return 2;
        if (options_.record) {
            std::string error;
            if (!(recorder_ = InputRecorder::open(*options_.record, *game_, options_.seed, first, error))) {
                engine::log::error("{}", error);
                return 2;
            }
            engine::log::info("recording the run to {}", *options_.record);
        }
        if (!game_->start(first)) return 1;
        while (!finished()) frame();
        if (options_.stats) engine::log::info("{}", stats_.summary());
        if (scenarioFailed_) return 1;
        return screenshotFailed_ ? 1 : 0;
    }

    ~DesktopApp() {
        // The renderers hold GL objects and the engine the audio device: release before SDL.
        uiRenderer_.reset();
        scene_.reset();
        textures_.reset();
        recorder_.reset(); // its last state check reads the game
        game_.reset();
        window_.reset();
        SDL_Quit();
    }

private:
    bool open();
    bool finished() const;
    void frame();
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& e);
    void updatePause();
    void simulate(double realDelta);
    void draw();
    void present();
    void pace(double frameStart) const;
    void resize();

    Options options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<engine::Engine> game_;
    std::unique_ptr<gl::TextureCache> textures_;
    std::unique_ptr<gl::SceneRenderer> scene_;
    std::unique_ptr<ui::UiRenderer> uiRenderer_;
    ui::WidgetStates states_;
    ui::UiInput ui_;
    ui::TouchControls touch_;
    InputRouter router_;
    FrameStats stats_;
    int width_ = 1280, height_ = 720;
    bool quit_ = false;
    bool focusLost_ = false;
    bool textInput_ = false;
    bool screenshotFailed_ = false;
    bool scenarioFailed_ = false;
    std::optional<ScenarioRunner> scenario_;  // --script: steps played against the window
    std::unique_ptr<InputRecorder> recorder_; // --record
    double lastFrame_ = 0;
};

bool DesktopApp::open() {
    // Fingers are fingers: no synthetic mouse clicks from touches, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Longshot");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::log::error("cannot start the window system: {}", SDL_GetError());
        return false;
    }
    SDL_SetEventFilter(backgroundFilter, nullptr);
    window_ = std::make_unique<Window>();
    WindowConfig config;
    config.fullscreen = options_.fullscreen;
    // A screenshot run should not wait on the display.
    config.vsync = !options_.screenshot;
    if (!window_->open(config)) return false;
    resize();

    auto platform = std::make_unique<DesktopPlatform>();
    std::unique_ptr<engine::AudioBackend> audio = audio::SdlAudioBackend::open();
    game_ = createGame(options_, std::move(platform), std::move(audio));

    textures_ = std::make_unique<gl::TextureCache>(engine::ContentPaths::root().string());
    scene_ = std::make_unique<gl::SceneRenderer>(*textures_, engine::ContentPaths::root().string());
    uiRenderer_ = std::make_unique<ui::UiRenderer>(*textures_, states_);
    if (!scene_->init() || !uiRenderer_->init()) {
        engine::log::error("the renderer cannot start on this OpenGL driver");
        return false;
    }
    touch_.setEnabled(options_.touch || SDL_GetNumTouchDevices() > 0);
    lastFrame_ = now();
    return true;
}

bool DesktopApp::finished() const {
    if (quit_ || scenarioFailed_ || game_->platform().quitRequested()) return true;
    if (scenario_ && scenario_->quitRequested()) return true;
    const auto frames = static_cast<long>(game_->time().frameCount);
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.screenshot && !options_.frames && frames >= 1) return true;
    if (options_.seconds && game_->time().gameTime >= *options_.seconds - 1e-9) return true;
    return false;
}

// One frame, in the order the engine's docs give: input before the engine frame, drawing after.
void DesktopApp::frame() {
    const double start = now();
    pollEvents();
    updatePause();
    if (engine::Application::isPaused()) {
        SDL_WaitEventTimeout(nullptr, 100);
        lastFrame_ = now();
        return;
    }
    if (scenario_) {
        if (auto failure = scenario_->runDue()) {
            engine::log::error("scenario failed at {}", *failure);
            scenarioFailed_ = true;
            return;
        }
    }
    simulate(options_.screenshot ? kFixedDelta : start - lastFrame_);
    lastFrame_ = start;
    const double drawStart = now();
    draw();
    present();
    stats_.add(drawStart - start, now() - drawStart, scene_->drawCalls() + uiRenderer_->drawCalls());
    pace(start);
}

void DesktopApp::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            quit_ = true;
        else if (e.type == SDL_WINDOWEVENT)
            handleWindowEvent(e.window);
        else
            router_.handle(e, game_->input());
    }
    router_.endEvents();
    // The on-screen keyboard (or the platform's text input) only while a field is being typed into.
    if (ui_.editing() != textInput_) {
        textInput_ = ui_.editing();
        textInput_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void DesktopApp::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resize();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        focusLost_ = true;
        router_.releaseAll(game_->input());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        focusLost_ = false;
        break;
    default:
        break;
    }
}

void DesktopApp::updatePause() {
    // A screenshot run is not interactive: it never pauses.
    const bool paused = !options_.screenshot && (focusLost_ || backgrounded);
    // Every profile write is already committed, so pausing needs no save.
    engine::Application::setPaused(paused);
}

void DesktopApp::resize() {
    window_->drawableSize(width_, height_);
    engine::Screen::setSize(width_, height_);
    router_.setWindow(window_->handle(), {static_cast<float>(width_), static_cast<float>(height_)});
}

void DesktopApp::simulate(double realDelta) {
    if (recorder_) recorder_->beforeFrame(realDelta);
    game_->tick(realDelta);
    if (recorder_) recorder_->afterFrame();
}

void DesktopApp::draw() {
    scene_->render(0, width_, height_);
    uiRenderer_->begin(width_, height_);
    uiRenderer_->drawCanvases();
    touch_.draw(*uiRenderer_);
    uiRenderer_->end();
}

void DesktopApp::present() {
    const auto frames = static_cast<long>(game_->time().frameCount);
    if (options_.screenshot && frames >= options_.frames.value_or(1)) {
        glFinish();
        if (!writePng(*options_.screenshot, readFramePixels(width_, height_), width_, height_)) screenshotFailed_ = true;
    }
    window_->swap();
}

void DesktopApp::pace(double frameStart) const {
    const int fps = engine::Time::targetFrameRate();
    if (fps <= 0 || options_.screenshot) return;
    const double due = frameStart + 1.0 / fps;
    const double wait = due - now();
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
}

} // namespace

bool windowSystemAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int runDesktop(const Options& options, const std::function<void(engine::Engine&)>& prepare) {
    DesktopApp app(options);
    return app.run(prepare);
}

} // namespace app
