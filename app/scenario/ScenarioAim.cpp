#include "app/scenario/ScenarioAim.h"

#include "app/autoplay/MissionView.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioWords.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "kits/weapon/PlayerMotor.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace app {

namespace {

const Character* named(const MissionView& view, const std::string& name) {
    for (const Character& c : view.characters)
        if (c.name == name) return &c;
    return nullptr;
}

// The head zone, else the middle of the character's zones as a ball of its smallest zone.
HitZone headOf(const Character& c) {
    for (const HitZone& z : c.zones)
        if (z.head) return z;
    HitZone middle;
    middle.center = c.position;
    middle.radius = c.zones.front().radius;
    return middle;
}

// Pixels across that a ball of `radius` at `distance` covers in the camera's view.
float pixelsAcross(const engine::Camera& camera, float radius, float distance) {
    const float viewHeight = static_cast<float>(engine::Screen::height()) * camera.viewport.w;
    const float halfView = std::tan(glm::radians(0.5f * camera.fieldOfView));
    return viewHeight * radius / (distance * halfView);
}

// The widest zone that is not the head (the chest), else the head.
HitZone bodyOf(const Character& c) {
    const HitZone* best = nullptr;
    for (const HitZone& z : c.zones)
        if (!z.head && (!best || z.radius > best->radius)) best = &z;
    return best ? *best : headOf(c);
}

} // namespace

bool parseAim(std::vector<std::string>& operands, ScenarioStep& step, std::string& error) {
    const std::size_t n = operands.size();
    if (n >= 3 && operands[n - 2] == "timeout") {
        if (!toDouble(operands[n - 1], step.timeout) || step.timeout < 0)
            return error = "a timeout is a number of seconds, 0 or more", false;
        operands.resize(n - 2);
    }
    const bool body = operands.size() == 2 && operands[1] == "body";
    if (operands.size() != (body ? 2u : 1u)) return error = "expected: aim CHARACTER [body] [timeout SECONDS]", false;
    step.words = {unquote(operands[0]), body ? "body" : "head"};
    return true;
}

StepOutcome runAim(const ScenarioStep& step, ScenarioRunner& runner) {
    const std::string& name = step.words[0];
    const std::string& part = step.words[1];
    const MissionView view = MissionView::read();
    const Character* who = named(view, name);
    std::string why;
    if (!view.camera || !view.motor || !view.input) {
        why = "no player view to turn";
    } else if (!who) {
        why = "no living character named '" + name + "'";
    } else {
        const HitZone zone = part == "body" ? bodyOf(*who) : headOf(*who);
        const engine::Vec3 forward = view.camera->transform().forward();
        const engine::Vec3 toZone = zone.center - view.camera->transform().position();
        const float distance = glm::length(toZone);
        // Settled well inside the zone: a quarter of its radius off the middle at most.
        const float tolerance = std::max(0.002f, 0.25f * glm::degrees(std::atan2(zone.radius, distance)));
        // The sway calms by a share each frame once the breath is held: aim after it has.
        const bool steady = std::abs(view.motor->breathHold() - view.motor->breathHoldTarget()) < 1e-3f;
        if (steady && angleBetween(forward, toZone) <= tolerance) {
            engine::log::info("aim: {}'s {} {:.1f} m away, {:.2f} m across, {:.0f} px at a {:.2f} degree view", name, part,
                              distance, 2.0f * zone.radius, pixelsAcross(*view.camera, zone.radius, distance),
                              view.camera->fieldOfView);
            return StepOutcome::done();
        }
        why = turnView(view, turnBetween(forward, toZone)) ? fmt::format("the view did not settle on {}'s {}", name, part)
                                                           : "the player's look sensitivity is 0";
    }
    if (runner.waitedSeconds() < step.timeout - 1e-9) return StepOutcome::waiting();
    return StepOutcome::failed(fmt::format("waited {:g} s of real time: {}", step.timeout, why));
}

} // namespace app
