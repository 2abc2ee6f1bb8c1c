/*
 * Computes sound effects as mono float samples from sines, triangles, filtered noise and
 * exponential envelopes. synthesize finds a recipe by name in a fixed table, runs it and turns the
 * result down if it peaks too high. A recipe starts from a silent buffer and either writes each
 * sample or adds clicks and tones on top; the looping ones finish in makeLoop. Noise and filters
 * are local to each call and seeds are constants, so the result repeats exactly, and changing the
 * order or number of noise draws changes the sound.
 */
#include "app/desktop/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

namespace app::audio {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kDt = 1.0f / kSynthRate;

// Noise for the waveforms only. It is not the game's random generator on purpose: sounds must not
// draw from the seeded game sequence, or turning sound on would change how a run plays.
class Noise {
public:
    // A xorshift state of zero would stay zero for good, so seed 0 becomes 1.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing the 32-bit state by 2^31 gives 0 to 2, and taking 1 off centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole filter: each step moves the output a fraction a_ of the way to the input. A cutoff of
// 1800 Hz gives a_ of about 0.23. It keeps its last output, so each layer of a sound needs its own
// instance.
class LowPass {
public:
    explicit LowPass(float cutoff) : a_(1.0f - std::exp(-kTwoPi * cutoff * kDt)) {}
    float operator()(float x) { return y_ += a_ * (x - y_); }

private:
    float a_;
    float y_ = 0;
};

// A two-pole resonator: struck by noise it rings like metal at `frequency`.
class Resonator {
public:
    Resonator(float frequency, float q) {
        // The pole radius must stay below 1 for the ringing to die away, which holds for positive
        // frequency and q. A higher q brings it nearer 1 and rings longer: 2600 Hz with q 12 gives
        // about 0.985.
        const float r = std::exp(-std::numbers::pi_v<float> * frequency / q * kDt);
        b1_ = 2.0f * r * std::cos(kTwoPi * frequency * kDt);
        b2_ = -r * r;
        // The narrower the resonance, the smaller the input gain, which keeps long rings from
        // growing loud.
        gain_ = 1.0f - r;
    }
    float operator()(float x) {
        const float y = gain_ * x + b1_ * y1_ + b2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    float b1_, b2_, gain_;
    float y1_ = 0, y2_ = 0;
};

std::vector<float> buffer(float seconds) { return std::vector<float>(static_cast<std::size_t>(seconds * kSynthRate), 0.0f); }
// `seconds` is a time constant, not a length: at t = seconds the level is still about 0.37.
float decay(float t, float seconds) { return std::exp(-t / seconds); }
// Phase counts cycles, not radians: the wave is -1 at 0, 0 at 0.25 and 1 at 0.5.
float triangle(float phase) { return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f; }

// A metallic click at `at` seconds: a noise tick ringing at `pitch`.
void addClick(std::vector<float>& out, float at, float pitch, float gain, std::uint32_t seed) {
    Noise noise(seed);
    Resonator ring(pitch, 12.0f);
    const auto start = static_cast<std::size_t>(at * kSynthRate);
    // Stops after an eighth of a second, when the 0.03 s envelope is down to under 2 percent, or
    // at the buffer's end.
    for (std::size_t i = start; i < out.size() && i < start + kSynthRate / 8; ++i) {
        const float t = static_cast<float>(i - start) * kDt;
        const float tick = noise.next() * decay(t, 0.004f);
        out[i] += gain * (ring(tick) * 6.0f + tick * 0.5f) * decay(t, 0.03f);
    }
}

void addTone(std::vector<float>& out, float at, float length, float frequency, float gain) {
    const auto start = static_cast<std::size_t>(at * kSynthRate);
    for (std::size_t i = start; i < out.size() && i < start + static_cast<std::size_t>(length * kSynthRate); ++i) {
        const float t = static_cast<float>(i - start) * kDt;
        // The 10 ms rise and the 50 ms fall below keep the tone from starting or stopping with an
        // audible jump.
        const float attack = std::min(1.0f, t / 0.01f);
        const float release = std::min(1.0f, (length - t) / 0.05f);
        out[i] += gain * attack * std::max(release, 0.0f) * triangle(frequency * t) * decay(t, length * 0.6f);
    }
}

std::vector<float> shot() {
    auto out = buffer(0.9f);
    Noise noise(7);
    LowPass body(1800.0f), tail(500.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        // One draw feeds all three noise layers, so they are differently filtered versions of the
        // same burst.
        const float n = noise.next();
        const float crack = n * decay(t, 0.012f);
        const float blast = body(n) * decay(t, 0.09f) * 2.5f;
        const float rumble = tail(n) * decay(t, 0.35f) * 3.0f;
        // The phase is the integral of a falling pitch: 55 + 40 * decay(t, 0.05) Hz, so the thump
        // starts at 95 Hz and settles at 55.
        const float thump = std::sin(kTwoPi * (55.0f * t + 40.0f * (1.0f - decay(t, 0.05f)) * 0.05f)) * decay(t, 0.12f);
        out[i] = 0.55f * crack + 0.5f * blast + 0.35f * rumble + 0.6f * thump;
    }
    return out;
}

// An enemy rifle: a shorter, brighter crack than the player's, heard from a distance.
std::vector<float> autoShot() {
    auto out = buffer(0.35f);
    Noise noise(71);
    LowPass body(2600.0f), tail(700.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float n = noise.next();
        out[i] = 0.5f * n * decay(t, 0.006f) + 0.6f * body(n) * decay(t, 0.04f) * 2.0f + 0.4f * tail(n) * decay(t, 0.12f) * 2.5f;
    }
    return out;
}

// A missile leaving its tube: a rising hiss.
std::vector<float> launch() {
    auto out = buffer(1.0f);
    Noise noise(81);
    LowPass hiss(3000.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float swell = std::min(1.0f, t / 0.08f) * decay(t, 0.45f);
        // The t * t term makes the tone climb: its frequency is 90 + 120 * t Hz, from 90 Hz up to
        // 210 Hz after one second.
        out[i] = 0.6f * hiss(noise.next()) * swell + 0.3f * std::sin(kTwoPi * (90.0f * t + 60.0f * t * t)) * swell;
    }
    return out;
}

// A blast: a deep thump under a long, rolling roar.
std::vector<float> explosion() {
    auto out = buffer(2.2f);
    Noise noise(91);
    LowPass roar(600.0f), rumble(150.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        const float n = noise.next();
        // Built like the thump in shot(), here sliding from 70 Hz down to 40.
        const float thump = std::sin(kTwoPi * (40.0f * t + 30.0f * (1.0f - decay(t, 0.08f)) * 0.08f)) * decay(t, 0.25f);
        out[i] = 0.9f * thump + 1.6f * roar(n) * decay(t, 0.5f) + 2.5f * rumble(n) * decay(t, 0.9f) + 0.3f * n * decay(t, 0.02f);
    }
    return out;
}

// Several voices crying out at once and trailing off.
std::vector<float> scream() {
    auto out = buffer(2.5f);
    const float pitches[] = {520.0f, 610.0f, 740.0f, 455.0f};
    for (int v = 0; v < 4; ++v) {
        // The voices enter 0.07 s apart, the last at 0.21 s, and are summed into the same buffer.
        const float start = 0.07f * static_cast<float>(v);
        const float f0 = pitches[v];
        float phase = 0.0f;
        for (std::size_t i = static_cast<std::size_t>(start * kSynthRate); i < out.size(); ++i) {
            const float t = static_cast<float>(i) * kDt - start;
            // Each voice jumps up, wavers and falls away.
            const float f =
                f0 * (1.0f + 0.25f * (1.0f - decay(t, 0.05f)) - 0.2f * t / 2.5f) * (1.0f + 0.03f * std::sin(kTwoPi * 6.0f * t));
            // The pitch changes at every sample, so the phase is summed step by step; f * t would
            // bend the pitch wrongly as f moves.
            phase += f * kDt;
            const float envelope = std::min(1.0f, t / 0.04f) * decay(t, 0.9f);
            // The second and third harmonics make the voice rougher than a plain sine.
            const float voice =
                std::sin(kTwoPi * phase) + 0.4f * std::sin(2.0f * kTwoPi * phase) + 0.2f * std::sin(3.0f * kTwoPi * phase);
            out[i] += 0.12f * voice * envelope;
        }
    }
    return out;
}

std::vector<float> boltStart() {
    auto out = buffer(0.3f);
    addClick(out, 0.0f, 2600.0f, 0.8f, 11);
    addClick(out, 0.09f, 1900.0f, 0.6f, 12);
    return out;
}

std::vector<float> boltEnd() {
    auto out = buffer(0.25f);
    addClick(out, 0.0f, 1700.0f, 0.7f, 13);
    addClick(out, 0.05f, 3100.0f, 0.9f, 14);
    return out;
}

std::vector<float> reloadStart() {
    auto out = buffer(0.5f);
    Noise noise(21);
    LowPass slide(2500.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        // Half a sine wave: the slide swells and fades within 0.3 s. The clamp then holds the sine
        // at pi, practically zero, for the rest of the buffer.
        const float envelope = std::sin(std::numbers::pi_v<float> * std::min(t / 0.3f, 1.0f));
        out[i] = 0.3f * slide(noise.next()) * envelope;
    }
    // Must come after the loop, which assigns samples where addClick adds to them.
    addClick(out, 0.32f, 1500.0f, 0.8f, 22);
    return out;
}

std::vector<float> reloadEnd() {
    auto out = buffer(0.3f);
    addClick(out, 0.0f, 1200.0f, 0.9f, 31);
    addClick(out, 0.07f, 2400.0f, 0.7f, 32);
    return out;
}

std::vector<float> hit() {
    auto out = buffer(0.35f);
    Noise noise(41);
    LowPass muffle(700.0f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        // The exponential term adds 6 / 0.04 = 150 Hz at the start, so the thud drops from 220 Hz
        // to 70.
        const float thud = std::sin(kTwoPi * (70.0f * t + 6.0f * (1.0f - decay(t, 0.04f)))) * decay(t, 0.08f);
        out[i] = 0.7f * thud + 0.6f * muffle(noise.next()) * decay(t, 0.05f);
    }
    return out;
}

std::vector<float> alarm() {
    auto out = buffer(1.2f);
    for (int beep = 0; beep < 6; ++beep) {
        const float f = beep % 2 ? 660.0f : 880.0f;
        // Beeps start every 0.2 s and last 0.17 s, which leaves 30 ms of silence between them; six
        // fill the 1.2 s buffer.
        const auto start = static_cast<std::size_t>(beep * 0.2f * kSynthRate);
        for (std::size_t i = start; i < start + static_cast<std::size_t>(0.17f * kSynthRate) && i < out.size(); ++i) {
            const float t = static_cast<float>(i - start) * kDt;
            // A softened square: the sine's sign with its edges rounded off.
            out[i] = 0.35f * std::tanh(4.0f * std::sin(kTwoPi * f * t)) * std::min(1.0f, t / 0.005f);
        }
    }
    return out;
}

std::vector<float> win() {
    auto out = buffer(1.8f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // Notes start 0.14 s apart but last 0.3 s, so they overlap. The fourth starts at 0.42 s and is
    // held for 1.2 s.
    for (int i = 0; i < 4; ++i) addTone(out, 0.14f * static_cast<float>(i), i == 3 ? 1.2f : 0.3f, notes[i], 0.45f);
    // These two join the held last note to make a chord, and end at 1.72 s, inside the buffer.
    addTone(out, 0.42f, 1.3f, 523.25f, 0.2f);
    addTone(out, 0.42f, 1.3f, 783.99f, 0.2f);
    return out;
}

std::vector<float> lose() {
    auto out = buffer(1.9f);
    const float notes[] = {392.0f, 369.99f, 349.23f, 329.63f};
    // Each of the first three notes runs 50 ms into the next, just the length of addTone's
    // release.
    for (int i = 0; i < 4; ++i) addTone(out, 0.35f * static_cast<float>(i), i == 3 ? 0.9f : 0.4f, notes[i], 0.45f);
    return out;
}

// A loop of `seconds` whose end flows into its start: the last `overlap` seconds are faded into
// the first ones.
std::vector<float> makeLoop(std::vector<float> raw, float seconds, float overlap) {
    // `raw` must hold at least seconds + overlap; nothing here checks it.
    const auto length = static_cast<std::size_t>(seconds * kSynthRate);
    const auto fade = static_cast<std::size_t>(overlap * kSynthRate);
    std::vector<float> out(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the result is raw[length], the sample that follows the loop's last one,
        // raw[length - 1], so the jump back is smooth. As w rises, the raw start takes over.
        out[i] = out[i] * w + raw[length + i] * (1.0f - w);
    }
    return out;
}

std::vector<float> crowd() {
    // Half a second more than the loop, which is what makeLoop reads past the end for its fade.
    auto raw = buffer(4.5f);
    Noise noise(51);
    LowPass voices(900.0f), low(300.0f);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const float t = static_cast<float>(i) * kDt;
        // Many voices rise and fall out of step.
        const float swell = 0.6f + 0.25f * std::sin(kTwoPi * 0.7f * t) + 0.15f * std::sin(kTwoPi * 1.9f * t + 1.0f);
        const float n = noise.next();
        // Taking away part of the lower band thins out the rumble and leaves mostly the middle of
        // the voice range.
        raw[i] = 0.5f * swell * (voices(n) - 0.6f * low(n));
    }
    return makeLoop(std::move(raw), 4.0f, 0.5f);
}

std::vector<float> music() {
    // Am, F, C, G at 96 beats a minute, two beats each: a five-second loop.
    constexpr float beat = 60.0f / 96.0f;
    const float chords[4][3] = {
        {220.0f, 261.63f, 329.63f}, {174.61f, 220.0f, 261.63f}, {130.81f, 164.81f, 196.0f}, {196.0f, 246.94f, 293.66f}};
    // Eight beats of 0.625 s make 5 s.
    const float length = 8 * beat;
    auto raw = buffer(length + 0.5f);
    // The fifth bar repeats the first chord from 5 s on, past the loop's end. makeLoop blends that
    // into the start, so the same chord sounds on both sides of the fade.
    for (int bar = 0; bar < 5; ++bar) {
        const float at = static_cast<float>(bar) * 2 * beat;
        const auto& chord = chords[bar % 4];
        for (float f : chord) addTone(raw, at, 2 * beat, f, 0.12f);
        // The chord's first note an octave lower, struck on both beats and softer on the second.
        addTone(raw, at, beat, chord[0] / 2, 0.25f);
        addTone(raw, at + beat, beat, chord[0] / 2, 0.2f);
    }
    return makeLoop(std::move(raw), length, 0.25f);
}

std::vector<float> click() {
    auto out = buffer(0.06f);
    addClick(out, 0.0f, 3500.0f, 0.6f, 61);
    return out;
}

using Recipe = std::function<std::vector<float>()>;

// Built on first use, so it does not depend on the order of static initialisation. The keys view
// string literals, which outlive the table. A new sound needs an entry here to be found by name.
const std::map<std::string_view, Recipe>& recipes() {
    static const std::map<std::string_view, Recipe> table = {
        {"shot", shot},
        {"autoShot", autoShot},
        {"launch", launch},
        {"explosion", explosion},
        {"scream", scream},
        {"boltStart", boltStart},
        {"bolt", boltStart},
        {"boltEnd", boltEnd},
        {"reloadStart", reloadStart},
        {"reload", reloadStart},
        {"reloadEnd", reloadEnd},
        {"hit", hit},
        {"alarm", alarm},
        {"win", win},
        {"lose", lose},
        {"crowd", crowd},
        {"music", music},
        {"click", click},
    };
    return table;
}

} // namespace

const std::vector<std::string_view>& synthRecipes() {
    // Collected once from the table, so the names come in the map's alphabetical order, with the
    // aliases "bolt" and "reload" among them.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, recipe] : recipes()) out.push_back(name);
        return out;
    }();
    return names;
}

bool isSynthRecipe(std::string_view recipe) { return recipes().count(recipe) > 0; }

std::vector<float> synthesize(std::string_view recipe) {
    auto it = recipes().find(recipe);
    if (it == recipes().end()) return {};
    std::vector<float> out = it->second();
    // Leave headroom for several sounds at once; never let a recipe exceed full scale.
    float peak = 0;
    for (float s : out) peak = std::max(peak, std::abs(s));
    // Sounds are only turned down, never up: a peak of 1.8 scales all samples by 0.5. The test
    // also keeps a silent buffer from dividing by zero.
    if (peak > 0.9f)
        for (float& s : out) s *= 0.9f / peak;
    return out;
}

} // namespace app::audio
