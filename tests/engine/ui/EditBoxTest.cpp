/*
 * Exercises an edit box without a real keyboard: simulated typing, return and taps stand in for
 * the user, and a recording delegate notes the calls it gets as strings. The tests compare that
 * list whole, so the order of the calls counts as much as their content. Dumps of the node tree
 * show which settings are visible in text and that a password is not.
 */
#include "UiFixture.h"

#include "engine/render/TreeDump.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::EditBox;
using engine::Size;
using engine::Vec2;

namespace {

class Recorder : public engine::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("began"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { calls.push_back("changed:" + text); }
    // Reads the text back from the box, so the record also proves that the final text is in place
    // before this call.
    void editBoxEditingDidEnd(EditBox* box) override { calls.push_back("ended:" + box->getText()); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    std::vector<std::string> calls;
};

// A 300 x 60 box on "frame.png" with its middle at (480, 320).
class EditBoxTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        ui::UiTest::SetUp();
        box = EditBox::create(Size(300.0f, 60.0f), "frame.png");
        ASSERT_NE(box, nullptr);
        box->setPosition(480.0f, 320.0f);
        box->setDelegate(&recorder);
        scene->addChild(box);
    }

    EditBox* box = nullptr;
    Recorder recorder;
};

TEST_F(EditBoxTest, TypingCallsTheDelegateAsAKeyboardDoesAndHonoursTheMaximumLength)
{
    box->setMaxLength(5);
    // The first typed text opens editing by itself, which is where "began" comes from.
    EXPECT_EQ(box->simulateTyping("ab"), 2u);
    // Three of the five characters fit after "ab". The limit counts characters, not bytes: é takes
    // two bytes in UTF-8 but uses up one place.
    EXPECT_EQ(box->simulateTyping("cdéfg"), 3u);
    EXPECT_EQ(box->simulateTyping("h"), 0u);
    box->simulateReturn();
    // Editing has ended by now, so this second return must add no calls.
    box->simulateReturn();
    EXPECT_EQ(box->getText(), "abcdé");
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"began", "changed:ab", "changed:abcdé", "ended:abcdé", "return"}));

    recorder.calls.clear();
    // Text set by code is neither cut to the maximum of 5 nor reported as a change: the record
    // below holds no "changed" entry.
    box->setText("a much longer text than five");
    box->simulateBegin();
    box->simulateEnd();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began", "ended:a much longer text than five"}));
}

TEST_F(EditBoxTest, ATapOnTheBoxOpensTheKeyboard)
{
    // The box spans 330 to 630 across and 290 to 350 upwards, so this tap misses it on the left
    // and the next one hits.
    touches.tap(Vec2(200.0f, 320.0f));
    EXPECT_FALSE(box->isEditing());
    touches.tap(Vec2(600.0f, 340.0f));
    EXPECT_TRUE(box->isEditing());
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"began"}));
    EXPECT_EQ(box->getBackgroundSprite()->getPreferredSize(), Size(300.0f, 60.0f));
}

TEST_F(EditBoxTest, SettingsAreKeptAndPasswordsStayOutOfDumps)
{
    box->setPlaceHolder("Touch me!");
    box->setFont("fonts/American Typewriter.ttf", 24);
    box->setFontColor(engine::Color3B::GREEN);
    box->setInputMode(EditBox::InputMode::URL);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getFontName(), "fonts/American Typewriter.ttf");
    EXPECT_EQ(box->getFontSize(), 24);
    // A colour given without alpha comes back fully opaque.
    EXPECT_EQ(box->getFontColor(), engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(box->getInputMode(), EditBox::InputMode::URL);
    EXPECT_EQ(box->getReturnType(), EditBox::KeyboardReturnType::DONE);
    EXPECT_NE(engine::dumpTree(box).find("placeholder=\"Touch me!\""), std::string::npos);

    box->setInputFlag(EditBox::InputFlag::PASSWORD);
    box->setText("secret");
    const std::string dump = engine::dumpTree(box);
    EXPECT_EQ(dump.find("secret"), std::string::npos);
    // One star for each of the six letters of "secret".
    EXPECT_NE(dump.find("******"), std::string::npos);

    EXPECT_EQ(EditBox::create(Size(10.0f, 10.0f), "missing.png"), nullptr);
}

} // namespace
