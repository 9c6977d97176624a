/*
 * Checks the two debug pages that preview a unit or an equipment incentive from the contents of
 * three edit boxes. The set-up installs master tables and pictures; a test then opens a page, puts
 * text into the boxes, taps Update and reads the preview node. Update takes all boxes together and
 * has an effect only if the id in the first box has a master record. Further tests cover the
 * layout of boxes and buttons, the way back to the menu, and opening without any master tables.
 */
#include "Classes/Debug/Page/Test/WidgetTestPageFixture.h"

#include "Core/MasterData/LocalMasterData.h"
#include "Debug/Page/Test/QOXTestEquipmentIncentive.h"
#include "Debug/Page/Test/QOXTestUnitIncentive.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These two paths are also the first texts of the path boxes, so the same constants serve the
// installed pictures, the preview checks and the box table.
constexpr const char* kStoryBackground = "phtml/sp/image/story/bg/101.png";
constexpr const char* kFirstBelt = "phtml/img/qox/incentive/obi/obi1.png";

class QOXTestIncentiveTest : public WidgetTestPageFixture {
protected:
    // Everything is installed before a page is opened, because the pages show their default record
    // at once. Without the tables the record ids stay 0, as the last test shows.
    void SetUp() override
    {
        WidgetTestPageFixture::SetUp();
        installMaster("reward_test_mst_unit.plist", "mst_unit.plist");
        installMaster("reward_test_mst_equipment.plist", "mst_equipment.plist");
        installPicture(kStoryBackground, "phtml/img/qox/incentive/event_bg.png");
        installPicture(kFirstBelt, "phtml/img/qox/incentive/belt.png");
    }

    // The page numbers 10 and 13 appear again in the parameter tables below, which have to stay in
    // step with these two helpers.
    QOXTestUnitIncentive* openUnitPage() { return openDebugPageAs<QOXTestUnitIncentive>(10); }
    QOXTestEquipmentIncentive* openEquipmentPage() { return openDebugPageAs<QOXTestEquipmentIncentive>(13); }

    // The picture a sprite shows, from "phtml/" on.
    static std::string pictureOf(const engine::Sprite* sprite)
    {
        // A missing sprite or texture gives a readable text instead of a crash, so a comparison
        // fails with a clear message.
        if (sprite == nullptr || sprite->getTexture() == nullptr) {
            return "(no picture)";
        }
        const std::string path = sprite->getTexture()->getPath();
        // Cuts off whatever folder stands before it, so "/data/run/phtml/img/a.png" becomes
        // "phtml/img/a.png" and the checks don't depend on where the files lie. A path without
        // "phtml/" comes back whole.
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }
    // Types the text into the box and presses "Update".
    template <typename Page> void typeAndUpdate(Page* page, int box, const std::string& text)
    {
        // The text is set directly, without the keyboard, and replaces what the box held. Boxes
        // not named here keep their contents, and the tap applies those as well.
        page->getEditBox(box)->setBoxString(text);
        ASSERT_TRUE(_touches.tap(buttonTitled(page, "Update")));
    }
};

TEST_F(QOXTestIncentiveTest, TheUnitPageShowsTheDefaultUnitWithTheStoryBackgroundAndTheFirstBelt)
{
    QOXTestUnitIncentive* page = openUnitPage();
    ASSERT_NE(page, nullptr);
    QOXUnitIncentiveNode* node = page->getIncentive();
    ASSERT_NE(node, nullptr);
    const engine::Size size = page->getContentSize();
    EXPECT_EQ(node->getParent(), page);
    // The preview stands 250 above the centre: (320, 730) on a page of 640 by 960.
    EXPECT_EQ(node->getPosition(), engine::Vec2(size.width / 2.0f, size.height / 2.0f + 250.0f));

    EXPECT_EQ(page->getUnit()->getMaster().m_card_id, 50143);
    EXPECT_EQ(node->getUnitName()->getString(), "ヴァルキリー");
    EXPECT_TRUE(node->getStoryBg()->isVisible());
    EXPECT_EQ(pictureOf(node->getStoryBg()), kStoryBackground);
    // Story and gacha backgrounds exclude each other; a path in the background box selects the
    // story one.
    EXPECT_FALSE(node->getGachaBg()->isVisible());
    EXPECT_TRUE(node->getBelt()->isVisible());
    EXPECT_EQ(pictureOf(node->getBelt()), kFirstBelt);
}

TEST_F(QOXTestIncentiveTest, AnEmptyBeltPathHidesTheBeltAndAnEmptyBackgroundShowsTheGachaStyle)
{
    QOXTestUnitIncentive* page = openUnitPage();
    ASSERT_NE(page, nullptr);
    QOXUnitIncentiveNode* node = page->getIncentive();
    // Cleared without a press of its own; the tap inside the next call applies both empty boxes in
    // one update.
    page->getEditBox(1)->setBoxString("");
    typeAndUpdate(page, 2, "");
    EXPECT_FALSE(node->getBelt()->isVisible());
    EXPECT_TRUE(node->getGachaBg()->isVisible());
    EXPECT_FALSE(node->getStoryBg()->isVisible());
    // The fixture unit is of rarity 3 with a limit-break range (caps 10 and 15).
    EXPECT_EQ(pictureOf(node->getGachaBg()), "phtml/img/qox/incentive/bg/bg3_limit.png");
}

// applied tells whether Update is expected to take the boxes over; the id is a text because it is
// typed as one.
struct IdCase {
    const char* name;
    const char* id;
    bool applied;
};

class QOXTestIncentiveIdTest : public QOXTestIncentiveTest, public ::testing::WithParamInterface<IdCase> {};

// The belt cleared with the id: only an update that finds the record hides it.
TEST_P(QOXTestIncentiveIdTest, UpdateAppliesTheBoxesOnlyForAnIdWithAMasterRecord)
{
    QOXTestUnitIncentive* page = openUnitPage();
    ASSERT_NE(page, nullptr);
    QOXUnitIncentiveNode* node = page->getIncentive();
    // Makes sure that the belt is there to begin with, otherwise a hidden belt afterwards would
    // prove nothing.
    ASSERT_TRUE(node->getBelt()->isVisible());
    page->getEditBox(0)->setBoxString(GetParam().id);
    typeAndUpdate(page, 2, "");
    // The belt is the only visible sign of success here: the one accepted id is also the default
    // one, so record and name stay the same in both outcomes.
    EXPECT_EQ(!node->getBelt()->isVisible(), GetParam().applied);
    EXPECT_EQ(page->getUnit()->getMaster().m_card_id, 50143);
    EXPECT_EQ(node->getUnitName()->getString(), "ヴァルキリー");
}

// The id is read as a leading number: "  +50143abc" counts as 50143, with blanks and plus sign
// skipped and reading stopped at "a". Text without a number, a negative id, an id that isn't in
// the table and a number too large for 64 bits all find no record and leave the preview alone.
INSTANTIATE_TEST_SUITE_P(Ids, QOXTestIncentiveIdTest,
                         ::testing::Values(IdCase{"Known", "50143", true},
                                           IdCase{"SignBlanksAndTrailingText", "  +50143abc", true},
                                           IdCase{"Unknown", "50144", false}, IdCase{"NotANumber", "abc", false},
                                           IdCase{"Empty", "", false}, IdCase{"Negative", "-50143", false},
                                           IdCase{"PastTheLongRange", "99999999999999999999999", false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(QOXTestIncentiveTest, TheReturnKeyAppliesNothing)
{
    QOXTestUnitIncentive* page = openUnitPage();
    ASSERT_NE(page, nullptr);
    TestBattleEditBox* belt = page->getEditBox(2);
    belt->setBoxString("");
    // Proves that the page is the box's delegate, so the direct call below takes the same way as
    // the return key would.
    EXPECT_EQ(belt->getEditBox()->getDelegate(), page);
    page->editBoxReturn(belt->getEditBox());
    // The emptied belt box would hide the belt if the return key applied it, so a visible belt
    // shows that the update waits for the button.
    EXPECT_TRUE(page->getIncentive()->getBelt()->isVisible());
}

TEST_F(QOXTestIncentiveTest, TheEquipmentPageShowsTheDefaultEquipmentAndItsDescriptionWithoutABelt)
{
    QOXTestEquipmentIncentive* page = openEquipmentPage();
    ASSERT_NE(page, nullptr);
    QOXEquipmentIncentiveNode* node = page->getIncentive();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), page);
    EXPECT_EQ(node->getEqName()->getString(), "Moon Blade");
    EXPECT_EQ(node->getEqDesc()->getString(), "ー");
    EXPECT_EQ(pictureOf(node->getStoryBg()), kStoryBackground);

    // Box 2 holds the description on this page, whereas on the unit page it holds the belt path.
    // The id box keeps its default, so the record is found and the text is taken over.
    typeAndUpdate(page, 2, "新しい説明");
    EXPECT_EQ(node->getEqDesc()->getString(), "新しい説明");
}

TEST_F(QOXTestIncentiveTest, AnEquipmentIdWithoutAMasterRecordChangesNothing)
{
    QOXTestEquipmentIncentive* page = openEquipmentPage();
    ASSERT_NE(page, nullptr);
    QOXEquipmentIncentiveNode* node = page->getIncentive();
    // Puts a valid new description next to an unknown id, 901224 instead of 901223, to show that
    // an update is all or nothing: the old text has to stay.
    page->getEditBox(2)->setBoxString("新しい説明");
    typeAndUpdate(page, 0, "901224");
    EXPECT_EQ(node->getEqDesc()->getString(), "ー");
    EXPECT_EQ(page->getEquipment()->getMaster().m_eq_id, 901223);
}

// box counts from 0 and serves twice, as the index of the edit box and as its row in the layout.
struct BoxCase {
    int page;
    int box;
    const char* placeholder;
    const char* title;
    const char* firstText;
};

class QOXTestIncentiveBoxTest : public QOXTestIncentiveTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(QOXTestIncentiveBoxTest, EachBoxHasItsPlaceholderTitleAndFirstTextInItsRow)
{
    QOXPageLayer* page = openDebugPage(GetParam().page);
    ASSERT_NE(page, nullptr);
    TestBattleEditBox* box = nullptr;
    // The test gets the page as its base type, so it finds out which of the two it has before
    // asking for a box. Any other page leaves the pointer null and fails at the assertion below.
    if (auto* unitPage = dynamic_cast<QOXTestUnitIncentive*>(page)) {
        box = unitPage->getEditBox(GetParam().box);
    } else if (auto* equipmentPage = dynamic_cast<QOXTestEquipmentIncentive*>(page)) {
        box = equipmentPage->getEditBox(GetParam().box);
    }
    ASSERT_NE(box, nullptr);
    const engine::Size size = page->getContentSize();
    EXPECT_EQ(box->getParent(), page);
    EXPECT_EQ(box->getEditBox()->getPlaceHolder(), GetParam().placeholder);
    EXPECT_EQ(box->getEditTitle()->getString(), GetParam().title);
    EXPECT_EQ(box->getBoxString(), GetParam().firstText);
    EXPECT_EQ(box->getEditBox()->getInputMode(), engine::EditBox::InputMode::ANY);
    EXPECT_EQ(box->getEditBox()->getReturnType(), engine::EditBox::KeyboardReturnType::DONE);
    EXPECT_EQ(box->getEditBox()->getFontSize(), 24);
    EXPECT_EQ(box->getContentSize(), engine::Size(0.9f * size.width, 50.0f));
    // The rows are 120 apart, starting at half the height: on a page 960 high the boxes stand at y
    // = 480, 360 and 240.
    EXPECT_EQ(box->getPosition(),
              engine::Vec2(0.05f * size.width, size.height / 2.0f - 120.0f * static_cast<float>(GetParam().box)));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QOXTestIncentiveBoxTest,
    ::testing::Values(BoxCase{10, 0, " Please enter unit id", "ユニットID", "50143"},
                      BoxCase{10, 1, " Please enter bg path", "背景画像パス (ガチャ仕様なら空)", kStoryBackground},
                      BoxCase{10, 2, " Please enter belt path", "帯画像パス (非表示なら空)", kFirstBelt},
                      BoxCase{13, 0, " Please enter eq id", "装備ID", "901223"},
                      BoxCase{13, 1, " Please enter bg path", "背景画像パス", kStoryBackground},
                      BoxCase{13, 2, " Please enter eq desc", "装備説明", "ー"}),
    [](const auto& row) {
        // Builds names such as "UnitBox1" for page 10 with box 0; page and box together keep them
        // unique, as the test framework demands.
        return std::string(row.param.page == 10 ? "Unit" : "Equipment") + "Box" + std::to_string(row.param.box + 1);
    });

// The parameter is the page number, so both pages go through the same button checks.
class QOXTestIncentiveButtonTest : public QOXTestIncentiveTest, public ::testing::WithParamInterface<int> {};

TEST_P(QOXTestIncentiveButtonTest, UpdateAndBackStandUnderTheBoxesAndBackLeadsToTheMenu)
{
    QOXPageLayer* page = openDebugPage(GetParam());
    ASSERT_NE(page, nullptr);
    const engine::Size size = page->getContentSize();
    engine::ControlButton* update = buttonTitled(page, "Update");
    engine::ControlButton* back = buttonTitled(page, "Back");
    ASSERT_NE(update, nullptr);
    ASSERT_NE(back, nullptr);
    // 350 below the centre is under the third box, which stands at 240 below it; the two buttons
    // lie 200 to either side of the middle.
    EXPECT_EQ(update->getPosition(), engine::Vec2(size.width / 2.0f - 200.0f, size.height / 2.0f - 350.0f));
    EXPECT_EQ(back->getPosition(), engine::Vec2(size.width / 2.0f + 200.0f, size.height / 2.0f - 350.0f));
    EXPECT_EQ(update->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::RED);
    EXPECT_EQ(back->getTitleColorForState(engine::Control::State::HIGH_LIGHTED), engine::Color3B::BLACK);
    // The tap comes last because it leaves the page, and the buttons read above belong to it.
    ASSERT_TRUE(_touches.tap(back));
    EXPECT_NE(waitForPage(22), nullptr);
}

// One branch is made a std::string on purpose, so that both branches convert to that type and the
// lambda returns a string, not a pointer.
INSTANTIATE_TEST_SUITE_P(Pages, QOXTestIncentiveButtonTest, ::testing::Values(10, 13),
                         [](const auto& row) { return row.param == 10 ? std::string("Unit") : "Equipment"; });

// Without the master tables (a first start before any download) the pages still open.
class QOXTestIncentiveWithoutMastersTest : public WidgetTestPageFixture {};

// The fixture derives from the widget page fixture directly and so skips the set-up that installs
// the tables. A card or equipment id of 0 marks a record that was never filled.
TEST_F(QOXTestIncentiveWithoutMastersTest, ThePagesOpenAndKeepTheirEmptyRecords)
{
    auto* unitPage = openDebugPageAs<QOXTestUnitIncentive>(10);
    ASSERT_NE(unitPage, nullptr);
    EXPECT_EQ(unitPage->getUnit()->getMaster().m_card_id, 0);
    // Update is pressed as well, since it looks the id up again and must cope with having no table
    // to search.
    ASSERT_TRUE(_touches.tap(buttonTitled(unitPage, "Update")));
    EXPECT_EQ(unitPage->getUnit()->getMaster().m_card_id, 0);

    auto* equipmentPage = openDebugPageAs<QOXTestEquipmentIncentive>(13);
    ASSERT_NE(equipmentPage, nullptr);
    EXPECT_EQ(equipmentPage->getEquipment()->getMaster().m_eq_id, 0);
}

} // namespace
