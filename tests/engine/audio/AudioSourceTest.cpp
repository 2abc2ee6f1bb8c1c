/*
 * Checks AudioSource through the list of calls that a recording backend keeps, and through
 * isPlaying as time advances. Tests build a source with makeSource, act on it, then compare kinds,
 * clips and parameters in the order the backend received them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/NullAudioBackend.h"
#include "support/EngineFixture.h"

using namespace engine;
using Kind = NullAudioBackend::Kind;

namespace {

AssetRef<AudioClip> makeClip(const char* name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->length = length;
    return {std::string("sounds/") + name, clip};
}

class AudioSourceTest : public testsupport::EngineTest {
protected:
    // A cast to a reference throws std::bad_cast if the engine runs another backend, so a wrong
    // setup stops the test at once.
    NullAudioBackend& audio() { return dynamic_cast<NullAudioBackend&>(engine().audio()); }
    AudioSource* makeSource(AssetRef<AudioClip> clip) {
        auto* s = GameObject::create("speaker")->addComponent<AudioSource>();
        // Turned off so that the recorded calls are only those a test causes itself.
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioSourceTest, BackendHearsPlayOneShotAndStopWithVolumeAndPitch) {
    AudioSource* s = makeSource(makeClip("shot", 1));
    s->setVolume(0.5f);
    s->setPitch(0.8f);
    s->play();
    s->playOneShot(makeClip("bolt", 0.3f), 0.5f);
    s->setMute(true); // reaches the sounding voices as volume 0
    s->stop();
    const auto& calls = audio().calls;
    // Volume and pitch set before play add no call of their own, and muting adds a single Update
    // although two sounds were started.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::Play);
    EXPECT_EQ(calls[0].clip, "shot");
    EXPECT_FLOAT_EQ(calls[0].params.volume, 0.5f);
    EXPECT_FLOAT_EQ(calls[0].params.pitch, 0.8f);
    EXPECT_EQ(calls[1].kind, Kind::OneShot);
    EXPECT_EQ(calls[1].clip, "bolt");
    // The source volume times the one-shot's own scale: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(calls[1].params.volume, 0.25f);
    EXPECT_EQ(calls[2].kind, Kind::Update);
    EXPECT_FLOAT_EQ(calls[2].params.volume, 0.0f);
    EXPECT_EQ(calls[3].kind, Kind::Stop);
    EXPECT_EQ(calls[3].source, s->instanceId());
    EXPECT_FALSE(s->isPlaying());
    // Values above 1 are clamped when set.
    s->setVolume(3.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
}

TEST_F(AudioSourceTest, PlayingLastsTheClipLengthOverPitchInRealTime) {
    AudioSource* s = makeSource(makeClip("alarm", 1));
    s->setPitch(2);
    Time::scale().setBase(0); // a paused world does not hold sounds
    s->play();
    // A clip of 1 s at pitch 2 lasts 0.5 s, so it still plays at 0.4 s and has ended at 0.6 s.
    runFor(0.4);
    EXPECT_TRUE(s->isPlaying());
    runFor(0.2);
    EXPECT_FALSE(s->isPlaying());
    s->setLoop(true);
    s->play();
    runFor(5);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourcesDoNotPlayAndDeactivationStops) {
    AudioSource* s = makeSource(makeClip("click", 0.2f));
    s->gameObject().setActive(false);
    // On an inactive object both calls are dropped before they reach the backend.
    s->play();
    s->playOneShot(s->clip);
    EXPECT_TRUE(audio().calls.empty());
    EXPECT_FALSE(s->isPlaying());

    s->playOnAwake = true; // plays on every activation
    s->gameObject().setActive(true);
    EXPECT_EQ(audio().count(Kind::Play, "click"), 1u);
    s->gameObject().setActive(false);
    EXPECT_EQ(audio().count(Kind::Stop), 1u);
    EXPECT_FALSE(s->isPlaying());
}

} // namespace
