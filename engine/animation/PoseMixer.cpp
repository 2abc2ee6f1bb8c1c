/*
 * Mixes clip samples into one slot per animated object and writes the result to the transforms.
 * Tracks are resolved to slots once, in bind. For each layer, beginLayer empties the sums, add
 * collects weighted samples and endLayer averages them and lays them over the result so far; apply
 * comes after the last layer. The base layer has to go first, because it starts from the rest pose
 * and discards earlier results.
 */
#include "engine/animation/PoseMixer.h"

#include <algorithm>

namespace engine {

namespace {
// Blending poses needs no constant angular speed, so normalised lerp does (and costs no trig).
Quat nlerp(Quat a, Quat b, float t) {
    // q and -q are the same rotation; flipping one takes the shorter way round.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1.0f - t) + b * t);
}
} // namespace

void PoseMixer::clear() {
    slots_.clear();
    bindings_.clear();
    missing_.clear();
}

void PoseMixer::reset() {
    clear();
    rest_.clear();
}

int PoseMixer::slotFor(Transform& root, const std::string& path, std::uint8_t channels) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].path == path) {
            // Clips that animate the same object share its slot, which collects the channels of
            // them all.
            slots_[i].channels |= channels;
            return static_cast<int>(i);
        }
    // An empty path stands for the animated root itself.
    Transform* target = path.empty() ? &root : root.find(path);
    if (!target) {
        missing_.push_back(path);
        return -1;
    }
    Slot slot;
    slot.target = Ref<GameObject>(&target->gameObject());
    slot.path = path;
    slot.channels = channels;
    auto known = rest_.find(path);
    if (known == rest_.end())
        known = rest_.emplace(path, Rest{target->localPosition(), target->localRotation(), target->localScale()}).first;
    slot.rest = known->second;
    slot.out = slot.rest;
    slots_.push_back(std::move(slot));
    return static_cast<int>(slots_.size() - 1);
}

int PoseMixer::bind(Transform& root, const std::shared_ptr<const AnimationClip>& clip) {
    if (!clip) return -1;
    // Clips are compared by pointer, so two equal but separate clips get separate bindings.
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (bindings_[i].clip == clip) return static_cast<int>(i);
    Binding binding{clip, {}};
    // Keeps one entry per track, in track order, with -1 for empty tracks too. Since add walks
    // both lists with one index, the clip's tracks must not change after binding.
    for (const AnimationTrack& track : clip->tracks) {
        std::uint8_t channels = (track.position.empty() ? 0 : kPosition) | (track.rotation.empty() ? 0 : kRotation) |
                                (track.scale.empty() ? 0 : kScale);
        binding.slots.push_back(channels ? slotFor(root, track.path, channels) : -1);
    }
    bindings_.push_back(std::move(binding));
    return static_cast<int>(bindings_.size() - 1);
}

void PoseMixer::beginLayer() {
    for (Slot& s : slots_) {
        s.position = Vec3(0);
        // All zeros, not the identity, because this is the start of a sum.
        s.rotation = Quat(0, 0, 0, 0);
        s.scale = Vec3(0);
        s.positionWeight = s.rotationWeight = s.scaleWeight = 0;
    }
}

void PoseMixer::add(int binding, float clipTime, float weight) {
    // Takes the -1 that bind returns for a null clip, so callers need not test for it.
    if (binding < 0 || weight <= 0) return;
    const Binding& b = bindings_[static_cast<std::size_t>(binding)];
    const auto& tracks = b.clip->tracks;
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        int index = b.slots[t];
        if (index < 0) continue;
        Slot& s = slots_[static_cast<std::size_t>(index)];
        const AnimationTrack& track = tracks[t];
        if (!track.position.empty()) {
            s.position += AnimationClip::sample(track.position, clipTime) * weight;
            s.positionWeight += weight;
        }
        if (!track.rotation.empty()) {
            Quat q = AnimationClip::sample(track.rotation, clipTime);
            // Keep every sample in the first one's hemisphere so the weighted sum blends, not cancels.
            if (s.rotationWeight > 0 && glm::dot(s.rotation, q) < 0) q = -q;
            s.rotation = s.rotation + q * weight;
            s.rotationWeight += weight;
        }
        if (!track.scale.empty()) {
            s.scale += AnimationClip::sample(track.scale, clipTime) * weight;
            s.scaleWeight += weight;
        }
    }
}

// The sums are divided by their total weight, and that total, capped at 1, decides how much of the
// layer shows. Samples weighing 0.5 in total on a layer of weight 0.4 give w = 0.2, so 80 percent
// of the pose below remains. The base layer ignores its weight argument.
void PoseMixer::endLayer(float weight, bool base) {
    weight = base ? 1.0f : std::clamp(weight, 0.0f, 1.0f);
    for (Slot& s : slots_) {
        Rest below = base ? s.rest : s.out;
        if (s.positionWeight > 0) {
            float w = std::min(s.positionWeight, 1.0f) * weight;
            s.out.position = glm::mix(below.position, s.position / s.positionWeight, w);
        } else {
            s.out.position = below.position;
        }
        // Opposing samples can sum to almost nothing, which has no direction to normalise; the
        // pose below is kept then.
        if (s.rotationWeight > 0 && glm::length(s.rotation) > 1e-6f) {
            float w = std::min(s.rotationWeight, 1.0f) * weight;
            s.out.rotation = w >= 1.0f ? glm::normalize(s.rotation) : nlerp(below.rotation, glm::normalize(s.rotation), w);
        } else {
            s.out.rotation = below.rotation;
        }
        if (s.scaleWeight > 0) {
            float w = std::min(s.scaleWeight, 1.0f) * weight;
            s.out.scale = glm::mix(below.scale, s.scale / s.scaleWeight, w);
        } else {
            s.out.scale = below.scale;
        }
    }
}

void PoseMixer::apply() {
    for (Slot& s : slots_) {
        GameObject* target = s.target.get();
        if (!target) continue;
        Transform& t = target->transform();
        // Writes just the channels that some bound clip drives, so other code may still move a
        // bone that has only rotation tracks. A driven channel is written even when the current
        // clips leave it out, which brings it back to rest.
        if (s.channels & kPosition) t.setLocalPosition(s.out.position);
        if (s.channels & kRotation) t.setLocalRotation(s.out.rotation);
        if (s.channels & kScale) t.setLocalScale(s.out.scale);
    }
}

} // namespace engine
