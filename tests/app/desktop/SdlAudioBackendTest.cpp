#include "app/desktop/audio/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The dummy driver consumes sound in real time without a sound card, as CI machines have none.
TEST(SdlAudioBackendTest, MixesSynthesisedClipsOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = app::audio::SdlAudioBackend::open();
    ASSERT_TRUE(backend);
    engine::AudioClip click;
    click.name = "Click";
    click.synth = "click";
    engine::AudioClip unknown;
    unknown.name = "Nothing";
    backend->playOneShot(7, click, {});
    backend->play(8, unknown, {}); // no recipe: silent, no voice
    EXPECT_EQ(backend->mixer().voiceCount(), 1u);
    // The short click is mixed to its end by the device's thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->mixer().voiceCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);

    engine::AudioParams loop;
    loop.loop = true;
    backend->play(9, click, loop);
    backend->stop(9);
    EXPECT_EQ(backend->mixer().voiceCount(), 0u);
    backend.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
