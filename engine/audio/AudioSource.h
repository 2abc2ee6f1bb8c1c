#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMix.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/runtime/RunStatics.h"

#include <memory>

namespace engine {

// A sound emitter on a scene object. Playback follows real time, as sound does on a device: time
// scale does not slow it (slow motion lowers the pitch instead), and a non-looping clip counts as
// playing for its length ÷ |pitch| real seconds. Only a source on an active object plays;
// deactivating the object stops it, and a playOnAwake source starts again on every activation.
// Its volume is scaled by the player's mix (AudioMix) for its group.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    bool playOnAwake = true;
    AudioGroup group = AudioGroup::Effects;

    // Raised for every sound started (main voice or one-shot), with where it sounds: captions
    // for players who cannot hear them listen.
    static inline RunEvent<const AudioClip&, Vec3> onSound;

    float volume() const { return volume_; }
    void setVolume(float volume); // kept within 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch); // kept within -3..3; 0 holds the sound where it is
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);

    // Plays `clip` from its start, replacing the sound this source was playing.
    void play();
    // Plays a clip over whatever the source plays, at the source's volume × volumeScale.
    void playOneShot(const AssetRef<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Stops the main sound and every one-shot of this source.
    void stop();
    // The main sound (play(), not one-shots) is still sounding.
    bool isPlaying() const;
    // Seconds into the main sound's clip.
    float time() const;

    // The mix changed: sounds still playing follow it.
    void refreshVolume() { pushParams(); }

    // A one-shot that belongs to no source, heard at a point of the world.
    static void playClipAtPoint(const AssetRef<AudioClip>& oneShot, Vec3 position, float volume = 1.0f);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct AudioSourceFields;

    AudioParams params() const;
    double clipPosition() const;
    void rebase(); // folds elapsed playback into position_ before pitch or loop change
    void pushParams();

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;

    bool playing_ = false;
    bool voicesLive_ = false; // the backend may still be sounding something of ours
    std::shared_ptr<AudioClip> playingClip_;
    double position_ = 0.0; // clip seconds at realStamp_
    double realStamp_ = 0.0;
};

} // namespace engine
