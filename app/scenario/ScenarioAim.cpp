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

} // namespace

bool parseAim(std::vector<std::string>& operands, ScenarioStep& step, std::string& error) {
    if (operands.size() == 3 && operands[1] == "timeout") {
        if (!toDouble(operands[2], step.timeout) || step.timeout < 0)
            return error = "a timeout is a number of seconds, 0 or more", false;
        operands.resize(1);
    }
    if (operands.size() != 1) return error = "expected: aim CHARACTER [timeout SECONDS]", false;
    step.words = {unquote(operands[0])};
    return true;
}

StepOutcome runAim(const ScenarioStep& step, ScenarioRunner& runner) {
    const std::string& name = step.words[0];
    const MissionView view = MissionView::read();
    const Character* who = named(view, name);
    std::string why;
    if (!view.camera || !view.motor || !view.input) {
        why = "no player view to turn";
    } else if (!who) {
        why = "no living character named '" + name + "'";
    } else {
        const HitZone head = headOf(*who);
        const engine::Vec3 forward = view.camera->transform().forward();
        const engine::Vec3 toHead = head.center - view.camera->transform().position();
        const float distance = glm::length(toHead);
        // Settled well inside the head: a quarter of its radius off the middle at most.
        const float tolerance = std::max(0.002f, 0.25f * glm::degrees(std::atan2(head.radius, distance)));
        // The sway calms by a share each frame once the breath is held: aim after it has.
        const bool steady = std::abs(view.motor->breathHold() - view.motor->breathHoldTarget()) < 1e-3f;
        if (steady && angleBetween(forward, toHead) <= tolerance) {
            engine::log::info("aim: {}'s head {:.1f} m away, {:.2f} m across, {:.0f} px at a {:.2f} degree view", name, distance,
                              2.0f * head.radius, pixelsAcross(*view.camera, head.radius, distance), view.camera->fieldOfView);
            return StepOutcome::done();
        }
        why = turnView(view, turnBetween(forward, toHead)) ? fmt::format("the view did not settle on {}'s head", name)
                                                           : "the player's look sensitivity is 0";
    }
    if (runner.waitedSeconds() < step.timeout - 1e-9) return StepOutcome::waiting();
    return StepOutcome::failed(fmt::format("waited {:g} s of real time: {}", step.timeout, why));
}

} // namespace app
