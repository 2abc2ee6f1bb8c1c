/*
 * Checks that an input field limits its text by characters, mirrors it into the text component and
 * shows the placeholder only while empty.
 */
#include "engine/ui/InputField.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputFieldTest : public testsupport::EngineTest {};

TEST_F(InputFieldTest, CharacterLimitCutsWholeCharacters) {
    GameObject* go = GameObject::create("input");
    auto* field = go->addComponent<InputField>();
    field->textComponent = go->addComponent<Text>();
    field->placeholder = go->addComponent<Graphic>();

    field->setCharacterLimit(5);
    field->setText("Kestrelwick");
    EXPECT_EQ(field->text(), "Kestr");
    EXPECT_EQ(field->textComponent->text, "Kestr");
    EXPECT_FALSE(field->placeholder->enabled());

    // The five characters kept take 2+2+3+2+2 = 11 bytes, so a limit counted in bytes would split
    // one.
    field->setText("\xC3\x84\xC3\xB6\xE2\x82\xAC\xC3\x9F\xC3\xA9xyz"); // Äö€ßé then xyz
    EXPECT_EQ(field->text(), "\xC3\x84\xC3\xB6\xE2\x82\xAC\xC3\x9F\xC3\xA9");

    field->setCharacterLimit(2); // a lower limit cuts the current text
    EXPECT_EQ(field->text(), "\xC3\x84\xC3\xB6");
    // Zero means no limit, so all 300 characters stay.
    field->setCharacterLimit(0);
    field->setText(std::string(300, 'a'));
    EXPECT_EQ(field->text().size(), 300u);

    field->setText("");
    EXPECT_TRUE(field->placeholder->enabled());
}

} // namespace
