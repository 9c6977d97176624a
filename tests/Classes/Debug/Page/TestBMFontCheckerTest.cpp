/*
 * Opens the bitmap font page through the debug scene and works it as a developer would: text goes
 * in through the edit box, return copies it to the output label, and the reset button clears both.
 * The first test pins the layout of the fresh page, the others its behaviour with simulated typing
 * and real taps. Pages are opened anew in each test, so no text carries over.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Debug/Page/TestBMFontChecker.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Debug::TestBMFontChecker;

class TestBMFontCheckerTest : public DebugSceneTestFixture {
protected:
    TestBMFontChecker* openChecker() { return openDebugPageAs<TestBMFontChecker>(TestBMFontChecker::kPageId); }

    // Gives the engine's edit box inside the page's titled input widget, or null when the page,
    // the widget or the inner box is missing, so callers need just one null check.
    static engine::EditBox* box(TestBMFontChecker* page)
    {
        TestBattleEditBox* input = page != nullptr ? page->getInputBox() : nullptr;
        return input != nullptr ? input->getEditBox() : nullptr;
    }
    // The developer types the text and presses return.
    static void typeAndReturn(engine::EditBox* edit, const std::string& text)
    {
        edit->simulateBegin();
        edit->simulateTyping(text);
        edit->simulateReturn();
    }
    // Matches on type as well as tag, so a node of another class that happens to carry the same
    // tag isn't taken for the button.
    static engine::ControlButton* button(TestBMFontChecker* page, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(page, [&](engine::Node* node) {
            return dynamic_cast<engine::ControlButton*>(node) != nullptr && node->getTag() == tag;
        }));
    }
};

TEST_F(TestBMFontCheckerTest, ThePageOpensEmptyWithTheBitmapFontOverABlueAreaAndTheTitledBox)
{
    TestBMFontChecker* page = openChecker();
    ASSERT_NE(page, nullptr);
    engine::Label* output = page->getOutputLabel();
    ASSERT_NE(output, nullptr);
    // Entering resets the first text away.
    EXPECT_EQ(output->getString(), "");
    const std::string font = output->getBMFontFilePath();
    // Searches for the path as a part of the string, since the label may hold it with a folder in
    // front.
    EXPECT_NE(font.find("fonts/gsan-serif2.fnt"), std::string::npos) << font;

    auto* area = dynamic_cast<engine::LayerColor*>(output->getParent());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getColor(), engine::Color3B(0, 0, 255));
    EXPECT_EQ(area->getContentSize(), engine::Size(576.0f, 300.0f));
    const engine::Rect blue = area->getBoundingBox();
    EXPECT_FLOAT_EQ(blue.origin.x, 32.0f);
    // The y origin is the bottom edge: 960 - 320 = 640, and with a height of 300 the area's top
    // edge lies at 940.
    EXPECT_FLOAT_EQ(blue.origin.y, 960.0f - 320.0f);
    // The label takes nine tenths of the area each way, 518.4 by 270, and the wrapping test below
    // checks its lines against that same width.
    EXPECT_EQ(output->getDimensions(), engine::Size(0.9f * 576.0f, 0.9f * 300.0f));
    EXPECT_EQ(output->getHorizontalAlignment(), engine::TextHAlignment::LEFT);
    EXPECT_EQ(output->getVerticalAlignment(), engine::TextVAlignment::TOP);

    TestBattleEditBox* input = page->getInputBox();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getTag(), TestBMFontChecker::kInputTag);
    EXPECT_EQ(input->getContentSize(), engine::Size(576.0f, 150.0f));
    EXPECT_EQ(input->getPosition(), engine::Vec2(32.0f, 250.0f));
    ASSERT_NE(input->getEditTitle(), nullptr);
    EXPECT_EQ(input->getEditTitle()->getString(), "▼CHECK TEXT▼");
    ASSERT_NE(box(page), nullptr);
    EXPECT_EQ(box(page)->getPlaceHolder(), "確認したい文字を入力してください");
    EXPECT_EQ(box(page)->getText(), "");
    EXPECT_NE(button(page, TestBMFontChecker::kBackTag), nullptr);
    EXPECT_NE(button(page, TestBMFontChecker::kResetTag), nullptr);
}

TEST_F(TestBMFontCheckerTest, ReturnShowsTheTypedTextWrappedInTheAreaAndResetEmptiesBoth)
{
    TestBMFontChecker* page = openChecker();
    ASSERT_NE(page, nullptr);
    engine::EditBox* edit = box(page);
    ASSERT_NE(edit, nullptr);
    engine::Label* output = page->getOutputLabel();
    ASSERT_NE(output, nullptr);

    const std::string text = "The quick brown fox jumps over the lazy dog again and again and again and again";
    edit->simulateBegin();
    edit->simulateTyping(text);
    // Typing alone shows nothing yet.
    EXPECT_EQ(output->getString(), "");
    edit->simulateReturn();
    EXPECT_EQ(output->getString(), text);
    // Needed for the loop below to mean anything: text that fitted on a single line would pass the
    // width check without showing that it wraps.
    EXPECT_GT(output->getStringNumLines(), 1);
    for (int line = 0; line < output->getStringNumLines(); ++line) {
        EXPECT_LE(output->getLineWidth(line), 0.9f * 576.0f) << "line " << line;
    }

    engine::ControlButton* reset = button(page, TestBMFontChecker::kResetTag);
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(_touches.tap(reset));
    EXPECT_EQ(output->getString(), "");
    EXPECT_EQ(edit->getText(), "");

    // A second round after the reset shows that the box still passes its text on, not just that it
    // was emptied.
    typeAndReturn(edit, "二度目");
    EXPECT_EQ(output->getString(), "二度目");
}

TEST_F(TestBMFontCheckerTest, BackLeadsToTheFontMenu)
{
    TestBMFontChecker* page = openChecker();
    ASSERT_NE(page, nullptr);
    engine::ControlButton* back = button(page, TestBMFontChecker::kBackTag);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(_touches.tap(back));
    EXPECT_NE(waitForPage(TestBMFontChecker::kFontMenuPageId), nullptr);
}

} // namespace
