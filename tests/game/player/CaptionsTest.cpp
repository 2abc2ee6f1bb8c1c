/*
 * Checks the captions that stand in for sounds, first the word for a sound's direction and then
 * the text a played clip leaves on the label. The direction is worked out by a static function
 * from positions alone, while the label test plays clips through a source and lets frames pass.
 */
#include "game/player/Captions.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/frontend/PlayerOptions.h"
#include "support/EngineFixture.h"

#include <memory>

using namespace engine;

namespace {

class CaptionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        GameObject* eye = GameObject::create("MainCamera");
        eye->setTag("MainCamera");
        eye->addComponent<Camera>();
        captions = GameObject::create("Captions")->addComponent<game::Captions>();
        captions->label = captions->gameObject().addComponent<Text>();
        source = GameObject::create("Gunman")->addComponent<AudioSource>();
        gunfire = std::make_shared<AudioClip>();
        gunfire->caption = "Gunfire";
        // Asks for the direction after the caption, which gives "[Gunfire, left]" rather than the
        // caption alone.
        gunfire->captionPlace = true;
        gunfire->length = 0.5f;
    }

    game::Captions* captions = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> gunfire;
};

// Where a sound is from a view looking along +z.
TEST_F(CaptionsTest, ASoundIsPlacedAheadBehindLeftOrRight) {
    struct Case {
        Vec3 at;
        const char* place;
    };
    // The larger horizontal offset decides: 20 to the side beats 5 ahead, and a height of 3
    // changes nothing. At 0.2 units the sound is too near for a direction.
    for (Case c : {Case{{0, 0, 20}, "ahead"},
                   {{0, 3, -20}, "behind"},
                   {{20, 0, 5}, "right"},
                   {{-20, 0, 5}, "left"},
                   {{0.2f, 0, 0}, "close"}})
        EXPECT_EQ(game::Captions::place({0, 0, 0}, {0, 0, 1}, c.at), c.place) << c.place;
}

TEST_F(CaptionsTest, CaptionsShowOnlyWithTheOptionAndGoAfterAWhile) {
    // Thirty units to the left against two ahead, so the place reads "left".
    source->transform().setPosition({-30, 0, 2});
    source->playOneShot(AssetRef<AudioClip>{"gunfire", gunfire});
    tick();
    EXPECT_EQ(captions->label->text, "") << "off by default";
    game::PlayerOptions::set(game::options::Captions, 1);
    source->playOneShot(AssetRef<AudioClip>{"gunfire", gunfire});
    source->playOneShot(AssetRef<AudioClip>{"gunfire", gunfire}); // the same sound again keeps one line
    tick();
    EXPECT_EQ(captions->label->text, "[Gunfire, left]");
    // Three seconds outlast both the half-second clip and the time its line stays up.
    runFor(3.0);
    EXPECT_EQ(captions->label->text, "");
}

} // namespace
