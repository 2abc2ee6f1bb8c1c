/*
 * Turns sound events into timed lines of text. OnSound filters by caption and player option, adds
 * a direction if the clip asks for one, and stores or prolongs a line in shown_; LateUpdate drops
 * expired lines and rebuilds the label. Unscaled time is used for both, so captions run out even
 * while game time stands still.
 */
#include "game/player/Captions.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Time.h"
#include "game/frontend/PlayerOptions.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

namespace {

// The view the player looks through: the main camera that is on.
const engine::Camera* viewCamera() {
    for (const engine::Camera* c : engine::findObjectsOfType<engine::Camera>())
        if (c->enabled() && c->gameObject().tag() == "MainCamera") return c;
    return nullptr;
}

} // namespace

void Captions::OnEnable() { listener_ = engine::AudioSource::onSound.subscribe(this, &Captions::OnSound); }

void Captions::OnDisable() {
    engine::AudioSource::onSound.unsubscribe(listener_);
    shown_.clear();
    if (label) label->setText("");
}

std::string Captions::place(engine::Vec3 eye, engine::Vec3 forward, engine::Vec3 position) {
    engine::Vec3 d = position - eye;
    d.y = 0.0f;
    forward.y = 0.0f;
    // Height is already removed, so a sound right overhead, or a view straight up or down, leaves
    // no usable direction.
    if (glm::length(d) < 1.0f || glm::length(forward) < 1e-4f) return "close";
    d = glm::normalize(d);
    forward = glm::normalize(forward);
    // Left-handed, y up: right is forward turned a quarter clockwise seen from above.
    const engine::Vec3 right{forward.z, 0.0f, -forward.x};
    // Zero is straight ahead and positive is to the right: looking along +z, a sound toward +x
    // gives 90 degrees.
    const float angle = glm::degrees(std::atan2(glm::dot(d, right), glm::dot(d, forward)));
    // Ahead and behind each cover 70 degrees, leaving 110 for either side.
    if (std::abs(angle) <= 35.0f) return "ahead";
    if (std::abs(angle) >= 145.0f) return "behind";
    return angle > 0 ? "right" : "left";
}

void Captions::OnSound(const engine::AudioClip& clip, engine::Vec3 position) {
    if (clip.caption.empty() || !PlayerOptions::on(options::Captions)) return;
    std::string text = clip.caption;
    if (clip.captionPlace)
        if (const engine::Camera* cam = viewCamera())
            text += ", " + place(cam->transform().position(), cam->transform().forward(), position);
    const double until = engine::Time::unscaledTime() + seconds;
    // The same caption again only keeps its line longer.
    for (Line& l : shown_)
        if (l.text == text) {
            l.until = until;
            return;
        }
    shown_.push_back({text, until});
    // Lines are added one at a time, so dropping one is enough. The first to appear goes first,
    // even if it was prolonged since.
    if (static_cast<int>(shown_.size()) > lines) shown_.erase(shown_.begin());
}

void Captions::LateUpdate() {
    const double now = engine::Time::unscaledTime();
    std::erase_if(shown_, [&](const Line& l) { return l.until <= now; });
    std::string text;
    for (const Line& l : shown_) text += (text.empty() ? "[" : "\n[") + l.text + "]";
    // The label is touched only when the text differs, not every frame.
    if (label && label->text != text) label->setText(text);
}

LONGSHOT_COMPONENT(Captions) {
    type.field("label", &Captions::label).field("seconds", &Captions::seconds).field("lines", &Captions::lines);
}

} // namespace game
