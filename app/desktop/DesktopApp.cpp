#include "app/desktop/DesktopApp.h"

#include "app/FrameStats.h"
#include "app/GameSetup.h"
#include "app/RunLoop.h"
#include "app/autoplay/AutoPlayer.h"
#include "app/desktop/DesktopPlatform.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SdlHaptics.h"
#include "app/desktop/Window.h"
#include "app/desktop/audio/SdlAudioBackend.h"
#include "app/desktop/gl/SceneRenderer.h"
#include "app/desktop/input/InputRouter.h"
#include "app/desktop/ui/LensLayout.h"
#include "app/desktop/ui/TouchControls.h"
#include "app/desktop/ui/UiInput.h"
#include "app/desktop/ui/UiRenderer.h"
#include "engine/content/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Display.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "game/player/HudDisplay.h"
#include "kits/haptics/Haptics.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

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

constexpr int kUnfocusedRate = 10;
constexpr int kIdleRate = 20;
constexpr double kIdleAfter = 2.0; // seconds without input

class DesktopApp {
public:
    explicit DesktopApp(const Options& options)
        : options_(options), ui_(states_), touch_(), router_(ui_, touch_), stats_(static_cast<std::uint64_t>(options.statsSkip)) {
    }

    int run(const std::function<void(engine::Engine&)>& prepare) {
        bool scriptOk = true;
        scenario_ = loadScript(options_, scriptOk);
        if (!scriptOk) return 2;
        if (!open()) return 1;
        if (prepare) prepare(*game_);
        RunLoop& loop = loop_.emplace(options_, *game_, scenario_.get(), RunLoop::Front::Desktop);
        // --autoplay in the window: the automatic player plays the level to watch.
        std::optional<AutoPlayer> player;
        if (options_.autoplay) loop.addInput(player.emplace(*options_.autoplay == "lose" ? PlayGoal::Lose : PlayGoal::Win));
        const int first = startSceneIndex(*game_, options_);
        if (first < 0) return 2;
        if (options_.record && !loop.record(*options_.record, first)) return 2;
        if (!game_->start(first)) return 1;
        while (!quit_ && loop.next()) frame();
        if (quit_) loop.stop();
        int status = loop.finish();
        if (player) {
            engine::log::info("the automatic player: {}", player->plan());
            if (!player->achieved() && !quit_) status = 1;
        }
        if (options_.stats) engine::log::info("{}", stats_.summary());
        return status != 0 ? status : screenshotFailed_ ? 1 : 0;
    }

    ~DesktopApp() {
        // The renderers hold GL objects and the engine the audio device: release before SDL.
        uiRenderer_.reset();
        scene_.reset();
        textures_.reset();
        loop_.reset();
        game_.reset();
        window_.reset();
        SDL_Quit();
    }

private:
    bool open();
    void frame();
    void pollEvents();
    void handleWindowEvent(const SDL_WindowEvent& e);
    bool devicePaused() const;
    bool deviceHidden() const;
    void updatePause();
    void simulate(double realDelta);
    void draw();
    // Shows the frame, first saving it as the screenshot when this is that frame (then true).
    bool present();
    void pace(double frameStart) const;
    int frameRateCap() const;
    void applyDisplay();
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
    bool hidden_ = false;                               // minimised
    int displayRate_ = 60;                              // the display's refresh rate
    std::optional<engine::DisplayPreferences> display_; // as last applied
    double lastInput_ = 0;
    bool textInput_ = false;
    bool screenshotFailed_ = false;
    std::unique_ptr<ScenarioRunner> scenario_; // --script: steps played against the window
    std::optional<RunLoop> loop_;              // while run() runs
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
    // Game controllers are optional: without the subsystem the game plays with mouse and keys.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) engine::log::info("no game controllers: {}", SDL_GetError());
    window_ = std::make_unique<Window>();
    WindowConfig config;
    config.fullscreen = options_.fullscreen;
    // A screenshot run should not wait on the display.
    config.vsync = !options_.screenshot;
    if (!window_->open(config)) return false;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_->handle()), &mode) == 0 && mode.refresh_rate > 0)
        displayRate_ = mode.refresh_rate;

    auto platform = std::make_unique<DesktopPlatform>();
    std::unique_ptr<engine::AudioBackend> audio = audio::SdlAudioBackend::open();
    if (scenario_) audio = scenario_->recordSounds(std::move(audio));
    // The automatic player plays on a profile of its own, as headless: watching it win must not
    // hand its cash and progress to the player's profile.
    game_ = createGame(options_, std::move(platform), std::move(audio),
                       options_.autoplay && !options_.profile ? engine::makeMemoryPreferenceStore() : nullptr);
    if (!game_) return false; // logged
    resize();                 // the screen size is the engine's
    if (auto haptics = SdlHaptics::open()) kits::Haptics::install(std::move(haptics));

    textures_ = std::make_unique<gl::TextureCache>(engine::ContentPaths::root().string());
    scene_ = std::make_unique<gl::SceneRenderer>(engine::ContentPaths::root().string());
    uiRenderer_ = std::make_unique<ui::UiRenderer>(*textures_, states_);
    if (!scene_->init() || !uiRenderer_->init()) {
        engine::log::error("the renderer cannot start on this OpenGL driver");
        return false;
    }
    touch_.setForced(options_.touch);
    if (options_.touch || SDL_GetNumTouchDevices() > 0) game_->input().setDevice(engine::InputDevice::Touch);
    lastFrame_ = lastInput_ = now();
    return true;
}

// One frame, in the order the engine's docs give: input before the engine frame, drawing after.
void DesktopApp::frame() {
    const double start = now();
    const double cpuStart = processCpuSeconds(), threadStart = threadCpuSeconds();
    pollEvents();
    updatePause();
    // Hidden (minimised, in the background): nothing to show, so nothing runs.
    if (deviceHidden()) {
        SDL_WaitEventTimeout(nullptr, 100);
        lastFrame_ = now();
        return;
    }
    applyDisplay();
    simulate(options_.screenshot ? kFixedDelta : start - lastFrame_);
    lastFrame_ = start;
    const double drawStart = now();
    draw();
    // The frame that writes the screenshot waits for it and encodes a picture (a tenth of a
    // second): not a frame anyone plays, so the stats leave it out.
    if (!present())
        stats_.add(drawStart - start, now() - drawStart, scene_->drawCalls() + uiRenderer_->drawCalls(),
                   processCpuSeconds() - cpuStart, threadCpuSeconds() - threadStart,
                   {scene_->cameraTriangles(), scene_->sunTriangles()});
    pace(start);
}

void DesktopApp::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type != SDL_WINDOWEVENT) lastInput_ = now();
        if (e.type == SDL_QUIT)
            quit_ = true;
        else if (e.type == SDL_WINDOWEVENT)
            handleWindowEvent(e.window);
        else
            router_.handle(e, game_->input());
    }
    router_.endEvents(game_->input(), static_cast<float>(std::clamp(now() - lastFrame_, 0.0, 0.1)));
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
        focusLost_ = true;
        router_.releaseAll(game_->input());
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        focusLost_ = hidden_ = true;
        router_.releaseAll(game_->input());
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusLost_ = false;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        hidden_ = false;
        break;
    default:
        break;
    }
}

// A screenshot run is not interactive: the window never pauses it. Losing focus pauses the
// application (play opens its pause screen), which goes on being drawn; a hidden window also stops.
bool DesktopApp::devicePaused() const { return !options_.screenshot && (focusLost_ || deviceHidden()); }
bool DesktopApp::deviceHidden() const { return !options_.screenshot && (hidden_ || backgrounded); }

void DesktopApp::updatePause() {
    // A script's `background` raises the same signal, but its frames go on so the script can
    // bring the game back. Every profile write is already committed, so pausing needs no save.
    engine::Application::setPaused(devicePaused() || (scenario_ && scenario_->backgrounded()));
}

void DesktopApp::resize() {
    window_->drawableSize(width_, height_);
    engine::Screen::setSize(width_, height_);
    router_.setWindow(window_->handle(), {static_cast<float>(width_), static_cast<float>(height_)});
}

void DesktopApp::simulate(double realDelta) { loop_->tick(realDelta); }

void DesktopApp::draw() {
    scene_->render(0, width_, height_);
    if (const auto lens = ui::shownLens({static_cast<float>(width_), static_cast<float>(height_)}))
        scene_->drawLens(0, width_, height_, *lens);
    uiRenderer_->begin(width_, height_);
    uiRenderer_->drawCanvases();
    uiRenderer_->end();
}

bool DesktopApp::present() {
    const auto frames = static_cast<long>(game_->time().frameCount);
    const bool shot = options_.screenshot && frames >= options_.frames.value_or(1);
    if (shot) {
        glFinish();
        if (!writePng(*options_.screenshot, readFramePixels(width_, height_), width_, height_)) screenshotFailed_ = true;
    }
    window_->swap();
    return shot;
}

// Frames are capped whether or not the swap waits for the display (software drivers and virtual
// displays do not): at the display's rate, at the game's target frame rate when it has one, and
// lower still while nothing the player can act on moves (no input for a while outside live play)
// or the window is out of focus.
int DesktopApp::frameRateCap() const {
    int cap = display_ && display_->frameRateCap > 0 ? display_->frameRateCap : displayRate_;
    if (const int target = engine::Time::targetFrameRate(); target > 0) cap = std::min(cap, target);
    if (focusLost_) return std::min(cap, kUnfocusedRate);
    if (now() - lastInput_ > kIdleAfter && !game::HudDisplay::live()) cap = std::min(cap, kIdleRate);
    return cap;
}

// The player's display settings, at start and whenever they change. --fullscreen holds for the
// run; a screenshot run keeps its window as it is.
void DesktopApp::applyDisplay() {
    const engine::DisplayPreferences wanted = engine::Display::preferences();
    if (display_ == wanted || options_.screenshot) return;
    if (!display_ || display_->fullscreen != wanted.fullscreen)
        if (!options_.fullscreen) window_->setFullscreen(wanted.fullscreen);
    if (!display_ || display_->vsync != wanted.vsync) window_->setVsync(wanted.vsync);
    display_ = wanted;
}

void DesktopApp::pace(double frameStart) const {
    if (options_.screenshot) return;
    const int fps = frameRateCap();
    if (fps <= 0) return;
    const double wait = frameStart + 1.0 / fps - now();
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
