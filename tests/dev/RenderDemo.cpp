// A development scene for the desktop renderer: primitives under a sun with fog and sky, a
// textured crate, a weapon camera drawing a gun over the world, and a heads-up display with a
// button, a toggle and the zoom slider. Not part of the game's build list.
//   longshot_render_demo [--touch] [--screenshot FILE --frames N] [--stats]
#include "app/CommandLine.h"
#include "app/desktop/DesktopApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frontend/SliderSettings.h"
#include "kits/weapon/PlayerMotor.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stb_image_write.h>
#include <vector>

namespace demo {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Feeds the look and move axes to the motor and spins the showpieces.
class DemoController : public engine::Component {
public:
    // May be empty: Update() then skips the look and move input and still turns the spinners.
    engine::Ref<kits::PlayerMotor> motor;
    // buildScene() puts the crate here. Entries that test false are passed over in Update(), so an
    // empty reference in the list does no harm.
    std::vector<engine::Ref<GameObject>> spinners;

    void Update() override {
        if (auto* m = motor.get()) {
            m->setLook({engine::Input::getAxis("Mouse X"), engine::Input::getAxis("Mouse Y")});
            m->move({engine::Input::getAxis("Horizontal"), 0, engine::Input::getAxis("Vertical")});
        }
        // Scaling by the frame time keeps the turn at 40 per second whatever the frame rate: a
        // 0.025 s frame adds 1, a 0.05 s frame adds 2.
        for (auto& s : spinners)
            if (s) s->transform().rotate({0, 40.0f * engine::Time::deltaTime(), 0});
    }
};
LONGSHOT_COMPONENT(DemoController) {}

// A bit index, not a mask; the cameras shift it into one. The main camera clears this bit and the
// gun camera keeps only this bit, so an object on the layer is drawn by the gun camera alone.
constexpr int kGunLayer = 8;

// Position and scale are local: relative to the parent if one is given, otherwise the object is a
// root and they are world values. The returned pointer lets the caller add what differs, such as a
// texture, a layer or a rotation.
GameObject* shape(const char* name, engine::PrimitiveType type, Vec3 position, Vec3 scale, Vec4 color,
                  GameObject* parent = nullptr) {
    GameObject* o = GameObject::create(name, parent ? &parent->transform() : nullptr);
    o->transform().setLocalPosition(position);
    o->transform().setLocalScale(scale);
    o->addComponent<engine::MeshFilter>()->primitive = type;
    o->addComponent<engine::MeshRenderer>()->material.color = color;
    return o;
}

// Anchors are fractions of the parent's rectangle. Where min and max are equal on an axis, size is
// the element's own extent there; where they differ, the element stretches and size is added to
// the stretched span. Anchors {0, 0} to {1, 1} with zero position and size therefore fill the
// parent.
GameObject* element(const char* name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::create(name, &parent->transform());
    auto* rt = o->addComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return o;
}

engine::Image* image(GameObject* o, Vec4 color, std::string sprite = {}) {
    auto* i = o->addComponent<engine::Image>();
    i->color = color;
    i->sprite = std::move(sprite);
    return i;
}

// The returned component is kept by the quality button's listener, which rewrites the text on each
// click.
engine::Text* label(GameObject* o, std::string text, int size,
                    engine::TextAlignment align = engine::TextAlignment::MiddleCenter) {
    auto* t = o->addComponent<engine::Text>();
    t->text = std::move(text);
    t->fontSize = size;
    t->alignment = align;
    return t;
}

// Goes through a PNG in the temporary directory because the material is given its texture as a
// path. The file name is fixed, so a later run overwrites the same file.
std::string checkerTexture() {
    const int n = 64;
    std::vector<unsigned char> px(n * n * 3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Squares are 8 pixels wide. Pixel (9, 3) lies in square (1, 0), whose sum is odd, so
            // it is dark; pixel (9, 12) lies in square (1, 1), sum 2, so it is light.
            const bool dark = ((x / 8) + (y / 8)) % 2;
            // Rows follow each other with three bytes a pixel: pixel (2, 1) starts at byte (64 +
            // 2) * 3 = 198.
            unsigned char* p = &px[static_cast<std::size_t>((y * n + x) * 3)];
            p[0] = dark ? 120 : 210;
            p[1] = dark ? 80 : 160;
            p[2] = dark ? 40 : 90;
        }
    const std::string path = (std::filesystem::temp_directory_path() / "longshot-demo-checker.png").string();
    // The last argument is the row stride in bytes, 64 * 3 = 192, as the rows are packed without
    // padding.
    stbi_write_png(path.c_str(), n, n, 3, px.data(), n * 3);
    return path;
}

// Makes a clip with no sound file behind it: the recipe serves as clip name, as synth setting and
// as the tail of the asset path, and the caller states the length.
engine::AssetRef<engine::AudioClip> synthClip(const char* recipe, float length) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = recipe;
    clip->synth = recipe;
    clip->length = length;
    return {std::string("synth/") + recipe, clip};
}

// Hangs the whole display under one canvas. The listeners capture raw component pointers, so the
// captured components must live as long as the events that call them.
void buildHud() {
    GameObject* canvas = GameObject::create("HUD");
    canvas->addComponent<engine::Canvas>();
    label(element("Caption", canvas, {0, 1}, {0, 1}, {420, -60}, {760, 80}), "Render demo: fog, sky, two cameras", 40,
          engine::TextAlignment::MiddleLeft);
    image(element("Crosshair H", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 4}), {1, 1, 1, 0.8f});
    image(element("Crosshair V", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {4, 60}), {1, 1, 1, 0.8f});

    GameObject* buttonObj = element("Button", canvas, {1, 1}, {1, 1}, {-220, -70}, {360, 90});
    image(buttonObj, {0.16f, 0.45f, 0.8f, 1});
    auto* button = buttonObj->addComponent<engine::Button>();
    auto* buttonLabel = label(element("Label", buttonObj, {0, 0}, {1, 1}, {0, 0}, {0, 0}),
                              "Quality: " + std::to_string(engine::QualitySettings::qualityLevel()), 38);
    auto* click = buttonObj->addComponent<engine::AudioSource>();
    // The click sound must be heard only when the listener below plays it, not when the scene
    // starts.
    click->playOnAwake = false;
    click->clip = synthClip("click", 0.06f);
    // The remainder wraps the level round: with three presets it goes 0, 1, 2, 0. The label reads
    // the level back after it is set, so it shows the level in force. presetCount() must be above
    // zero.
    button->onClick.addListener([buttonLabel, click] {
        click->play();
        engine::QualitySettings::setQualityLevel((engine::QualitySettings::qualityLevel() + 1) %
                                                 engine::QualitySettings::presetCount());
        buttonLabel->text = "Quality: " + std::to_string(engine::QualitySettings::qualityLevel());
    });

    GameObject* toggleObj = element("Toggle", canvas, {1, 1}, {1, 1}, {-220, -180}, {360, 70});
    image(element("Box", toggleObj, {0, 0.5f}, {0, 0.5f}, {35, 0}, {56, 56}), {0.9f, 0.9f, 0.9f, 1});
    auto* check = image(element("Check", toggleObj, {0, 0.5f}, {0, 0.5f}, {35, 0}, {36, 36}), {0.1f, 0.6f, 0.2f, 1});
    // The text stretches over the toggle's 360 units, less 80, and is shifted by 40, so it runs
    // from 80 to 360. That clears the box, which ends at 35 + 28 = 63.
    label(element("Label", toggleObj, {0, 0}, {1, 1}, {40, 0}, {-80, 0}), "Fog", 38, engine::TextAlignment::MiddleLeft);
    auto* toggle = toggleObj->addComponent<engine::Toggle>();
    toggle->graphic = check;
    // Shows the check mark at the start without raising onValueChanged; only a later change of the
    // toggle writes the fog setting.
    toggle->setIsOnWithoutNotify(true);
    toggle->onValueChanged.addListener([toggle] {
        // The settings are looked up at each change instead of being captured, and may be null;
        // then only the toggle itself changes.
        if (auto* s = engine::RenderSettings::current()) s->fog = toggle->isOn();
    });

    GameObject* sliderObj = element("ZoomSlider", canvas, {0.5f, 0}, {0.5f, 0}, {0, 80}, {700, 40});
    image(element("Background", sliderObj, {0, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0}), {1, 1, 1, 0.25f});
    // Has the same anchors as the background, the middle half of the 40 unit height, so the fill
    // lies exactly over the bar.
    GameObject* fillArea = element("Fill Area", sliderObj, {0, 0.25f}, {1, 0.75f}, {0, 0}, {0, 0});
    GameObject* fill = element("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    image(fill, {0.96f, 0.66f, 0.18f, 1});
    GameObject* handleArea = element("Handle Slide Area", sliderObj, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // Stretched vertically and fixed horizontally: 50 wide and 40 + 10 = 50 high, which keeps the
    // circle sprite round.
    GameObject* handle = element("Handle", handleArea, {0, 0}, {0, 1}, {0, 0}, {50, 10});
    image(handle, {1, 1, 1, 1}, "builtin:circle");
    auto* slider = sliderObj->addComponent<engine::Slider>();
    slider->fillRect = fill->getComponent<engine::RectTransform>();
    slider->handleRect = handle->getComponent<engine::RectTransform>();
    // With the maximum at 60 first, the minimum of 6 cannot land above it, and the value is set
    // last, when the range that holds it is complete.
    slider->setMaxValue(60);
    slider->setMinValue(6);
    slider->setValue(60);
    auto* zoom = sliderObj->addComponent<game::SliderSettings>();
    zoom->slider = slider;
    // Added after the starting value is set, so setValue(60) above does not run
    // OnChangeFunction().
    slider->onValueChanged.addListener([zoom] { zoom->OnChangeFunction(); });
}

// Runs as the builder of the one scene in the build list. The world argument is not needed, since
// objects are made through GameObject::create().
void buildScene(engine::World&) {
    auto* sky = GameObject::create("RenderSettings")->addComponent<engine::RenderSettings>();
    sky->fogStartDistance = 20;
    sky->fogEndDistance = 140;
    GameObject* sun = GameObject::create("Sun");
    sun->transform().setEulerAngles({50, -30, 0});
    sun->addComponent<engine::Light>();

    shape("Ground", engine::PrimitiveType::Plane, {0, 0, 40}, {20, 1, 20}, {0.36f, 0.5f, 0.3f, 1});
    GameObject* crate = shape("Crate", engine::PrimitiveType::Cube, {-3, 1, 10}, {2, 2, 2}, {1, 1, 1, 1});
    crate->getComponent<engine::MeshRenderer>()->material.mainTexture = checkerTexture();
    shape("Ball", engine::PrimitiveType::Sphere, {0, 1, 12}, {2, 2, 2}, {0.85f, 0.2f, 0.2f, 1});
    shape("Pill", engine::PrimitiveType::Capsule, {3, 1, 10}, {1, 1, 1}, {0.2f, 0.4f, 0.9f, 1});
    shape("Drum", engine::PrimitiveType::Cylinder, {6, 1, 14}, {1.4f, 1, 1.4f}, {0.8f, 0.7f, 0.2f, 1});
    shape("Sign", engine::PrimitiveType::Quad, {-6, 2, 14}, {3, 2, 1}, {0.9f, 0.9f, 0.9f, 1});
    // The only shape with an alpha below 1. It stands at z = 7, nearer the player than the crate
    // and the pill at z = 10, so there is something behind it to show through.
    shape("Glass", engine::PrimitiveType::Cube, {1.5f, 0.6f, 7}, {1, 1.2f, 0.2f}, {0.6f, 0.9f, 1.0f, 0.4f});
    // The posts recede from (-20, 30) to (24, 118) in x and z, which spreads them over the fog
    // range of 20 to 140.
    for (int i = 0; i < 12; ++i)
        shape("Post", engine::PrimitiveType::Cylinder,
              {-20.0f + 4.0f * static_cast<float>(i), 2, 30.0f + 8.0f * static_cast<float>(i)}, {0.6f, 2, 0.6f},
              {0.55f, 0.45f, 0.35f, 1});

    GameObject* player = GameObject::create("Player");
    player->transform().setPosition({0, 1.7f, 0});
    GameObject* view = GameObject::create("Main Camera", &player->transform());
    view->setTag("MainCamera");
    view->transform().setLocalEulerAngles({8, 0, 0});
    auto* main = view->addComponent<engine::Camera>();
    // Every layer except the gun's; otherwise the gun would also be drawn as part of the world.
    main->cullingMask = ~(1u << kGunLayer);
    GameObject* gunView = GameObject::create("Gun Camera", &view->transform());
    auto* gunCam = gunView->addComponent<engine::Camera>();
    gunCam->depth = 1;
    // Keeps the colours the main camera drew but drops their depth, so world geometry closer than
    // the gun does not hide it.
    gunCam->clearDepthOnly = true;
    gunCam->cullingMask = 1u << kGunLayer;
    gunCam->fieldOfView = 50;
    GameObject* gun =
        shape("Gun", engine::PrimitiveType::Cube, {0.3f, -0.32f, 0.9f}, {0.07f, 0.09f, 0.9f}, {0.2f, 0.17f, 0.14f, 1}, gunView);
    gun->setLayer(kGunLayer);
    GameObject* scope = shape("Scope", engine::PrimitiveType::Cylinder, {0.3f, -0.22f, 0.85f}, {0.06f, 0.22f, 0.06f},
                              {0.08f, 0.08f, 0.09f, 1}, gunView);
    // The cylinder's long axis is y; a quarter turn about x lays it along z, the viewing
    // direction, like the gun barrel below it.
    scope->transform().setLocalEulerAngles({90, 0, 0});
    // Set separately because the scope is a sibling of the gun under the gun camera, not its
    // child.
    scope->setLayer(kGunLayer);
    auto* motor = player->addComponent<kits::PlayerMotor>();
    motor->mainCamera = view;
    motor->gunCamera = gunCam;
    motor->swayAmount = {0, 0};

    auto* music = GameObject::create("Music")->addComponent<engine::AudioSource>();
    music->clip = synthClip("music", 5.0f);
    music->setLoop(true);
    music->setVolume(0.5f);

    auto* controller = GameObject::create("Demo")->addComponent<DemoController>();
    controller->motor = motor;
    controller->spinners = {crate};
    buildHud();
}

} // namespace demo

// A command line error ends the program with status 2 before the engine starts; otherwise the
// status is whatever runDesktop() returns.
int main(int argc, char** argv) {
    app::ParsedCommandLine parsed = app::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "longshot_render_demo: %s\n", parsed.error.c_str());
        return 2;
    }
    return app::runDesktop(parsed.options, [](engine::Engine& e) {
        e.scenes().setBuildList({{"RenderDemo", demo::buildScene}});
        // LONGSHOT_QUALITY=N starts at another quality level.
        if (const char* q = std::getenv("LONGSHOT_QUALITY")) engine::QualitySettings::setQualityLevel(std::atoi(q));
    });
}
