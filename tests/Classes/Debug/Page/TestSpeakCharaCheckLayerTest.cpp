/*
 * Drives the debug page for a speaking character through taps on its buttons and text typed into
 * its two boxes, then reads the outcome from the page and its character slot. The fixture puts a
 * unit list into the test's own save folder before the page opens, because the lookup by unit id
 * depends on it. A test calls openPage(), then press() or enter(), and compares shown() with four
 * expected numbers. Values build up within a test, so the order of presses matters.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Debug/Page/TestSpeakCharaCheckLayer.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Speak/Direction/SpeakBackgroundLayer.h"
#include "Speak/Direction/SpeakCharactorLayer.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

// The unit fixture's "Flame Knight" (101) has picture number 1101; "Wind Mage" (103) has none.
constexpr const char* kKnownUnit = "101";
constexpr int kKnownUnitPicture = 1101;

class TestSpeakCharaCheckLayerTest : public DebugSceneTestFixture {
public:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        // Dropped before the page opens, so that records loaded by an earlier test cannot answer
        // for the list copied below.
        QOXStaticDataCollection::destroy();
        const std::string target = _dir.file("AppData/save/qox/mst_unit.plist");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The path is cut at its last slash, which leaves the folder ending in save/qox. An ASSERT
        // that fails in SetUp makes gtest skip the test body.
        ASSERT_TRUE(files->createDirectory(target.substr(0, target.rfind('/'))));
        ASSERT_TRUE(files->copyFile(testData("QOX/mst_unit.plist"), target));
    }
    void TearDown() override
    {
        DebugSceneTestFixture::TearDown();
        // Records read from this test's list must not stay for the next test.
        QOXStaticDataCollection::destroy();
    }

    // Has to run before shown(), button() and press(), which rely on _page without checking it.
    TestSpeakCharaCheckLayer* openPage()
    {
        _page = openDebugPageAs<TestSpeakCharaCheckLayer>(TestSpeakCharaCheckLayer::kPageId);
        return _page;
    }

    using Values = std::tuple<int, int, int, int>; // character, facing, effect, face
    // One tuple lets a single comparison prove that the wanted value changed and the others did
    // not.
    Values shown() const
    {
        const SpeakData::characterData& c = _page->getCharacter();
        return {c.characterNo, c.facing, c.effectNo, c.faceNo};
    }

    // Effects and faces reuse the same tags, so the title must match too. Where both agree, as for
    // number 6, just one of the two comes back. The outer cast passes a null on when the search
    // finds nothing.
    engine::ControlButton* button(const std::string& title, int tag) const
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(_page, [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTag() == tag &&
                   control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    void press(const std::string& title, int tag)
    {
        // A failed ASSERT leaves this helper but not the calling test, whose own checks still run.
        engine::ControlButton* control = button(title, tag);
        ASSERT_NE(control, nullptr) << title;
        ASSERT_TRUE(_touches.tap(control)) << title;
    }

    // The text typed into the box, then its return key.
    static void enter(TestBattleEditBox* box, const std::string& text)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getEditBox(), nullptr);
        // Emptied first, so that text from an earlier call, such as 100 before abc, does not mix
        // with what the return key submits.
        box->getEditBox()->setText("");
        box->getEditBox()->simulateTyping(text);
        box->getEditBox()->simulateReturn();
    }

    TestSpeakCharaCheckLayer* _page = nullptr;
};

TEST_F(TestSpeakCharaCheckLayerTest, TheSlotStandsOnTheBackgroundInsideTheFrameWithItsFirstValues)
{
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(shown(), (Values{1, 1, 1, -1}));
    SpeakCharactorLayer* slot = _page->getCharactorLayer();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getCharacterNo(), 1);
    EXPECT_EQ(slot->getLookAt(), 1);
    EXPECT_EQ(slot->getEffectNo(), 1);
    auto* background = dynamic_cast<SpeakBackgroundLayer*>(testsupport::findNode(
        _page, [](engine::Node* node) { return dynamic_cast<SpeakBackgroundLayer*>(node) != nullptr; }));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(slot->getParent(), background->getCharaPositionCenter());
    EXPECT_EQ(slot->getLocalZOrder(), TestSpeakCharaCheckLayer::kSlotZOrder);
    EXPECT_EQ(background->getParent(), _page);
    EXPECT_EQ(background->getBackgroundNo(), TestSpeakCharaCheckLayer::kBackgroundNo);

    ASSERT_NE(_page->getCharaIdBox(), nullptr);
    ASSERT_NE(_page->getUnitIdBox(), nullptr);
    // The character box opens empty although character 1 is shown; the unit box opens with an id
    // that the fixture's list does not hold.
    EXPECT_EQ(_page->getCharaIdBox()->getBoxString(), "");
    EXPECT_EQ(_page->getUnitIdBox()->getBoxString(), "20083");
    EXPECT_EQ(_page->getCharaIdBox()->getEditBox()->getTag(), TestSpeakCharaCheckLayer::kCharaIdBoxTag);
    EXPECT_EQ(_page->getUnitIdBox()->getEditBox()->getTag(), TestSpeakCharaCheckLayer::kUnitIdBoxTag);
    EXPECT_EQ(_page->getCharaIdBox()->getEditTitle()->getString(), "キャラID (m_speaks.char_id)");
    EXPECT_EQ(_page->getUnitIdBox()->getEditTitle()->getString(), "ユニットID (m_cards.id)");
    auto* frame = dynamic_cast<SpeakUILayer*>(
        testsupport::findNode(_page, [](engine::Node* node) { return dynamic_cast<SpeakUILayer*>(node) != nullptr; }));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(_page->getCharaIdBox()->getParent(), frame->getTextLayerNode());
    EXPECT_EQ(frame->getParent(), _page);
    EXPECT_EQ(frame->getLocalZOrder(), TestSpeakCharaCheckLayer::kFrameZOrder);
    EXPECT_FLOAT_EQ(_page->getUnitIdBox()->getPosition().x, -190.0f);
    EXPECT_FLOAT_EQ(_page->getUnitIdBox()->getPosition().y, -20.0f);

    // Twelve effect buttons down the left from the top, eight face buttons down the right.
    const float middle = _page->getContentSize().height / 2.0f;
    engine::ControlButton* topEffect = button("通常", 1);
    ASSERT_NE(topEffect, nullptr);
    EXPECT_FLOAT_EQ(topEffect->getPosition().y, middle + 384.0f);
    engine::ControlButton* lastEffect = button("？？", 14);
    ASSERT_NE(lastEffect, nullptr);
    EXPECT_FLOAT_EQ(lastEffect->getPosition().x, 60.0f);
    EXPECT_FLOAT_EQ(lastEffect->getPosition().y, middle - 320.0f);
    // (Effect 6 and face 6 share their title; the face's place is told by another one.)
    engine::ControlButton* topFace = button("なし", -1);
    ASSERT_NE(topFace, nullptr);
    EXPECT_FLOAT_EQ(topFace->getPosition().x, 580.0f);
    EXPECT_FLOAT_EQ(topFace->getPosition().y, middle + 256.0f);
    EXPECT_EQ(topFace->getLocalZOrder(), TestSpeakCharaCheckLayer::kButtonZOrder);
    // Faces start at tag -1, which makes tag 4 the sixth button: 256 - 5 * 64 = -64.
    engine::ControlButton* sadFace = button("悲", 4);
    ASSERT_NE(sadFace, nullptr);
    EXPECT_FLOAT_EQ(sadFace->getPosition().y, middle - 64.0f);
    // The search goes down the whole tree under the page, which is how it reaches a button inside
    // the frame.
    engine::ControlButton* flip = button("反転", 0);
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->getParent(), frame->getTextLayerNode());
}

TEST_F(TestSpeakCharaCheckLayerTest, EachButtonSetsItsValueAndTheSlotFollows)
{
    // From {1, 1, 1, -1} on, a press replaces one number and the rest carry over. The flip button
    // toggles the facing from 1 to 0 and back, and face -1 clears the face while effect 5 stays.
    ASSERT_NE(openPage(), nullptr);
    press("汗", 5);
    EXPECT_EQ(shown(), (Values{1, 1, 5, -1}));
    press("驚", 2);
    EXPECT_EQ(shown(), (Values{1, 1, 5, 2}));
    press("反転", 0);
    EXPECT_EQ(shown(), (Values{1, 0, 5, 2}));
    EXPECT_EQ(_page->getCharactorLayer()->getLookAt(), 0);
    press("反転", 0);
    EXPECT_EQ(shown(), (Values{1, 1, 5, 2}));
    press("なし", -1);
    EXPECT_EQ(shown(), (Values{1, 1, 5, -1}));
    EXPECT_EQ(_page->getCharactorLayer()->getEffectNo(), 5);
}

TEST_F(TestSpeakCharaCheckLayerTest, ACharacterNumberBecomesTheCharacterAndOtherTextChangesNothing)
{
    ASSERT_NE(openPage(), nullptr);
    // Moves away from the first value 1, so a rejected text that reset the character to it would
    // be noticed.
    enter(_page->getCharaIdBox(), "100");
    EXPECT_EQ(shown(), (Values{100, 1, 1, -1}));
    EXPECT_EQ(_page->getCharactorLayer()->getCharacterNo(), 100);
    for (const char* text : {"", "abc", "100x"}) {
        SCOPED_TRACE(text);
        enter(_page->getCharaIdBox(), text);
        EXPECT_EQ(shown(), (Values{100, 1, 1, -1}));
    }
}

TEST_F(TestSpeakCharaCheckLayerTest, AKnownUnitGivesItsPictureNumberAndAnUnknownOneChangesNothing)
{
    ASSERT_NE(openPage(), nullptr);
    enter(_page->getUnitIdBox(), kKnownUnit);
    EXPECT_EQ(shown(), (Values{kKnownUnitPicture, 1, 1, -1}));
    EXPECT_EQ(_page->getCharactorLayer()->getCharacterNo(), kKnownUnitPicture);
    EXPECT_EQ(_page->getCharaIdBox()->getBoxString(), std::to_string(kKnownUnitPicture));

    // No record (the road's id among them), a record without a picture number, no id at all.
    for (const char* unit : {"20083", "99999", "103", "", "abc"}) {
        SCOPED_TRACE(unit);
        // 1101 from unit 101 is still in place here, so a failed lookup has to leave both the
        // character and the other box's text alone.
        enter(_page->getUnitIdBox(), unit);
        EXPECT_EQ(shown(), (Values{kKnownUnitPicture, 1, 1, -1}));
        EXPECT_EQ(_page->getCharaIdBox()->getBoxString(), std::to_string(kKnownUnitPicture));
    }
}

} // namespace
