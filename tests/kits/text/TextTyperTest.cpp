/*
 * Types text into a label and compares what it shows frame by frame. The fixture puts both
 * components on one object and sets ten characters a second; with steps of 0.1 s that makes one
 * character a frame. The tests change the delay, the clock and the speed, and then read the label.
 */
#include "kits/text/TextTyper.h"

#include "engine/runtime/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;
using kits::TextTyper;

namespace {

class TextTyperTest : public testsupport::EngineTest {
protected:
    TextTyperTest() {
        GameObject* go = GameObject::create("Objective");
        label = go->addComponent<Text>();
        typer = go->addComponent<TextTyper>();
        typer->charactersPerSecond = 10.0f;
    }
    void frames(int n) { tick(n, 0.1); }

    Text* label;
    TextTyper* typer;
};

TEST_F(TextTyperTest, WaitsForTheStartDelayThenTypesAtItsSpeed) {
    label->text = "old";
    typer->typeText("Hello", 0.5f);
    EXPECT_EQ(label->text, "") << "the label clears at once";
    std::vector<std::string> seen;
    for (int i = 0; i < 11; ++i) {
        frames(1);
        seen.push_back(label->text);
    }
    // The delay of 0.5 s takes five frames. The sixth shows the first letter and the tenth the
    // last, and the eleventh shows that nothing follows.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "", "", "", "", "H", "He", "Hel", "Hell", "Hello", "Hello"}));
    EXPECT_FALSE(typer->isTyping());
}

TEST_F(TextTyperTest, StopKeepsWhatWasTyped) {
    typer->typeText("Hello", 0.0f);
    frames(3);
    EXPECT_TRUE(typer->isTyping());
    typer->stop();
    frames(10);
    EXPECT_EQ(label->text, "Hel");
    EXPECT_FALSE(typer->isTyping());
}

TEST_F(TextTyperTest, FollowsGameTimeUnlessToldToUseRealTime) {
    // With a base scale of 0, game time stands still and nothing is typed. Switching to real time
    // in mid-text goes on from there: one frame gives one letter, not ten.
    Time::scale().setBase(0.0f);
    typer->typeText("Hi", 0.0f);
    frames(10);
    EXPECT_EQ(label->text, "");
    typer->unscaledTime = true;
    frames(1);
    EXPECT_EQ(label->text, "H");
}

TEST_F(TextTyperTest, LettersAreWholeCharactersAndANewTextReplacesTheOld) {
    typer->typeText("first", 0.0f);
    frames(2);
    // In UTF-8 "é" takes two bytes. Counting bytes would cut it in half after two frames, so the
    // typer has to count whole characters.
    typer->typeText("né!", 0.0f);
    frames(2);
    EXPECT_EQ(label->text, "né");
    typer->finish();
    EXPECT_EQ(label->text, "né!");
}

TEST_F(TextTyperTest, ZeroSpeedShowsTheWholeTextAfterTheDelay) {
    typer->charactersPerSecond = 0.0f;
    typer->startDelay = 0.2f;
    // Without a delay argument the typer's own startDelay applies, here two frames. A speed of
    // zero means no typing at all: the text appears in one go.
    typer->typeText("All at once");
    frames(1);
    EXPECT_EQ(label->text, "");
    frames(1);
    EXPECT_EQ(label->text, "All at once");
}

} // namespace
