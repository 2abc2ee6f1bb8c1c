/*
 * Starts, adjusts and stops a source's voices on the audio backend, and works out playback
 * progress from the clock instead of asking the device. Progress is a pair: clip seconds and the
 * real time at which they were taken. rebase() renews that pair before pitch or looping changes.
 * Setters and mix changes go through pushParams(), which reaches the backend only between a start
 * and the next stop().
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
AudioBackend& backend() { return Engine::current().audio(); }
double now() { return Engine::current().time().realTime; }
// Non-finite input becomes 1, since std::clamp would let NaN through.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
float clampPitch(float p) { return std::isfinite(p) ? std::clamp(p, -3.0f, 3.0f) : 1.0f; }
} // namespace

void AudioSource::setVolume(float volume) {
    volume = clampVolume(volume);
    if (volume == volume_) return;
    volume_ = volume;
    pushParams();
}

void AudioSource::setPitch(float pitch) {
    pitch = clampPitch(pitch);
    if (pitch == pitch_) return;
    // Must come before the new pitch is stored. After 2 s at pitch 1, a change to pitch 2 keeps
    // position 2, so one second later it is 4; otherwise the whole 3 s would count double and give
    // 6.
    rebase();
    pitch_ = pitch;
    pushParams();
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    // Folds with the old loop flag: a 2 s clip looped for 5 s stands at 1 s, so it still has a
    // second to play when looping ends.
    rebase();
    loop_ = loop;
    pushParams();
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    pushParams();
}

AudioParams AudioSource::params() const {
    return AudioParams{mute_ ? 0.0f : volume_ * AudioMix::gain(group), pitch_, loop_, transform().position()};
}

double AudioSource::clipPosition() const {
    if (!playing_) return position_;
    // Speed ignores the sign of the pitch. The result may run past the clip's end; callers wrap or
    // cap it.
    return position_ + (now() - realStamp_) * std::fabs(pitch_);
}

void AudioSource::rebase() {
    if (!playing_) return;
    double pos = clipPosition();
    const double length = playingClip_ ? playingClip_->length : 0.0;
    if (loop_ && length > 0) pos = std::fmod(pos, length);
    position_ = pos;
    realStamp_ = now();
    // A clip that has run out is marked finished here, or turning looping on later would make
    // isPlaying() true again.
    if (!loop_ && pos >= length) playing_ = false;
}

void AudioSource::pushParams() {
    if (voicesLive_) backend().update(instanceId(), params());
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        log::debug("audio: a source on an inactive object cannot play '{}'", clip.path);
        return;
    }
    // Returns before touching any state, so a sound already playing carries on.
    if (!clip) return;
    // Kept apart from `clip`, which may be reassigned while this sound plays; length and position
    // must follow the sound that was started.
    playingClip_ = clip.asset;
    playing_ = true;
    position_ = 0.0;
    realStamp_ = now();
    voicesLive_ = true;
    backend().play(instanceId(), *playingClip_, params());
    onSound.invoke(*playingClip_, transform().position());
}

void AudioSource::playOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    AudioParams p = params();
    // The scale has no upper limit: 0.5 scaled by 3 gives 1.5. Negative scales become 0.
    p.volume *= std::max(0.0f, volumeScale);
    p.loop = false;
    // Lets stop() and parameter updates reach the one-shot even when no main sound was started.
    voicesLive_ = true;
    backend().playOneShot(instanceId(), *oneShot.get(), p);
    onSound.invoke(*oneShot.get(), p.position);
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0.0;
    if (!voicesLive_) return;
    voicesLive_ = false;
    backend().stop(instanceId());
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A looping sound counts as playing until stop(), whatever its length or pitch.
    if (loop_) return true;
    const double length = playingClip_ ? playingClip_->length : 0.0;
    return clipPosition() < length;
}

float AudioSource::time() const {
    double pos = clipPosition();
    const double length = playingClip_ ? playingClip_->length : 0.0;
    if (length <= 0) return 0.0f;
    // At pitch 1, 7 s into a 3 s clip reads 1 when looping and 3 when not.
    return static_cast<float>(loop_ ? std::fmod(pos, length) : std::min(pos, length));
}

void AudioSource::playClipAtPoint(const AssetRef<AudioClip>& oneShot, Vec3 position, float volume) {
    if (!oneShot) return;
    // Id 0 ties the voice to no source, so the mix is applied once, here, and refreshVolume() does
    // not reach it.
    backend().playOneShot(0, *oneShot.get(),
                          AudioParams{clampVolume(volume) * AudioMix::gain(AudioGroup::Effects), 1.0f, false, position});
    onSound.invoke(*oneShot.get(), position);
}

void AudioSource::Awake() {
    // Content writes the fields directly; bring them into range once.
    volume_ = clampVolume(volume_);
    pitch_ = clampPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::OnDisable() { stop(); }

[[maybe_unused]] static const bool groupRegistered = registerEnum<AudioGroup>("AudioGroup", {{"Effects", 0}, {"Music", 1}});

// A friend of AudioSource, so it can name private members such as volume_ when declaring fields.
struct AudioSourceFields {
    static void declare(TypeBuilder<AudioSource>& type) {
        type.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume_)
            .range(0, 1)
            .field("pitch", &AudioSource::pitch_)
            .range(-3, 3)
            .field("loop", &AudioSource::loop_)
            .field("mute", &AudioSource::mute_)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("group", &AudioSource::group)
            .op("Play", &AudioSource::play)
            .op("Stop", &AudioSource::stop)
            .op("SetVolume", &AudioSource::setVolume)
            .op("SetPitch", &AudioSource::setPitch)
            .op("SetMute", &AudioSource::setMute)
            .op("SetLoop", &AudioSource::setLoop);
    }
};

LONGSHOT_COMPONENT(AudioSource) { AudioSourceFields::declare(type); }

} // namespace engine
