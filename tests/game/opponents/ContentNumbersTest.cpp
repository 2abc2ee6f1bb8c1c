/*
 * Sends out-of-range numbers down the three ways they can reach a component. The same bad scene
 * text goes to the validator, which refuses it, and to the content loader, which accepts it with
 * clamped values and a log line. The last test skips content and sets bad values in code, which
 * the controllers correct when they start. The limits show up both in the expected messages and in
 * the expected clamped values, so changing one means changing both.
 */
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Validator.h"
#include "engine/core/Log.h"
#include "game/opponents/BurstFire.h"
#include "game/opponents/Hit_Head.h"
#include "game/opponents/ObjectPooler.h"
#include "game/player/SniperRifle.h"
#include "support/EngineFixture.h"
#include "tests/engine/content/TempContent.h"

#include <limits>
#include <sstream>

using namespace engine;

namespace {

// Numbers that would hang the game or be undefined behaviour: too many bullets, pools or burst
// shots, a negative magazine or fire rate, a multiplier that overflows an int.
constexpr const char* kBadScene = R"({"objects": [{"name": "Gunman", "components": [
    {"type": "BurstFire", "fields": {"fireRate": -1, "burstShots": 100000}},
    {"type": "ObjectPooler", "fields": {"m_pooledAmount": 1000000}},
    {"type": "Hit_Head", "fields": {"DamageMult": 50000}},
    {"type": "SniperRifle", "fields": {"magazineSize": -3, "bulletsPerShot": 2000000}}]}]})";

class ContentNumbersTest : public testsupport::EngineTest {
protected:
    // The content root is global. Restoring it in the destructor also covers a test that stops
    // early at a failed assertion, so later tests find the normal content again.
    ~ContentNumbersTest() override { engine::ContentPaths::setRoot(engine::ContentPaths::defaultRoot()); }
};

TEST_F(ContentNumbersTest, ValidateRefusesThemByFileAndPointer) {
    contenttest::TempContent temp;
    ContentPaths::setRoot(temp.root());
    // The generic form has forward slashes on every platform, which is how the expected messages
    // spell the path.
    const auto file = temp.write("scenes/Bad.json", kBadScene).generic_string();
    std::ostringstream out;
    // With no paths given the validator checks the content root, here the temporary folder. The
    // result is 1 although six fields are bad, so it is no count of errors.
    EXPECT_EQ(validateContent({}, out), 1);
    const std::string fields = file + ": /objects/0/components/";
    // The number after components/ is the place in the scene's component array: 0 is BurstFire and
    // 3 is SniperRifle. The line break added in the search makes sure that nothing follows the
    // message.
    for (const std::string& line : {fields + "0/fields/fireRate: expected a number from 0 to 3600, got -1",
                                    fields + "0/fields/burstShots: expected a number from 0 to 1000, got 100000",
                                    fields + "1/fields/m_pooledAmount: expected a number from 0 to 4096, got 1000000",
                                    fields + "2/fields/DamageMult: expected a number from -10000 to 10000, got 50000",
                                    fields + "3/fields/magazineSize: expected a number from 0 to 10000, got -3",
                                    fields + "3/fields/bulletsPerShot: expected a number from 0 to 64, got 2000000"})
        EXPECT_NE(out.str().find(line + "\n"), std::string::npos) << line << "\nin:\n" << out.str();
}

// The game itself plays on with the nearest allowed values and says so in its log.
TEST_F(ContentNumbersTest, TheGameClampsThemWithALogLine) {
    // Capture has to be on before the load, since that is when the clamping is logged.
    log::setCapture(true);
    LoadResult loaded = ContentLoader::loadText(kBadScene, "bad.json", world());
    ASSERT_TRUE(loaded.ok()) << loaded.errors.front().format();
    GameObject* gunman = loaded.roots.at(0);
    tick();
    // Each value lands on the bound it overshot: -1 becomes 0 here, and 100000 burst shots become
    // 1000.
    EXPECT_EQ(gunman->getComponent<game::BurstFire>()->fireRate, 0.0f);
    EXPECT_EQ(gunman->getComponent<game::BurstFire>()->burstShots, 1000);
    EXPECT_EQ(gunman->getComponent<game::ObjectPooler>()->m_pooledAmount, 4096);
    EXPECT_EQ(gunman->getComponent<game::Hit_Head>()->DamageMult, 10000.0f);
    EXPECT_EQ(gunman->getComponent<game::SniperRifle>()->magazineSize, 0);
    EXPECT_EQ(gunman->getComponent<game::SniperRifle>()->bulletsPerShot, 64);
    bool logged = false;
    for (const std::string& line : log::captured())
        logged = logged || line.find("bad.json: /objects/0/components/3/fields/magazineSize: expected a number from 0 to 10000, "
                                     "got -3; using 0") != std::string::npos;
    EXPECT_TRUE(logged);
    log::setCapture(false);
}

// Values set in code go through the same guards when the controllers start.
TEST_F(ContentNumbersTest, ControllersGuardValuesSetInCode) {
    GameObject* go = GameObject::create("Pool");
    // The object stays inactive while its fields are set, so the controllers start with the bad
    // values already in place.
    go->setActive(false);
    auto* pool = go->addComponent<game::ObjectPooler>();
    pool->m_pooledAmount = -5;
    auto* fire = go->addComponent<game::BurstFire>();
    fire->fireRate = std::numeric_limits<float>::quiet_NaN();
    fire->timeBetweenBrust = -2.0f;
    fire->interval = 0;
    go->setActive(true);
    tick(2);
    EXPECT_TRUE(pool->m_pooledObjects.empty());
    // NaN is neither below nor above a bound, so there is no nearest allowed value. The controller
    // falls back to 0.097 instead of the 0 that a negative rate gets from the loader.
    EXPECT_FLOAT_EQ(fire->fireRate, 0.097f);
    EXPECT_EQ(fire->timeBetweenBrust, 0.0f);
    EXPECT_EQ(fire->interval, 1);
}

} // namespace
