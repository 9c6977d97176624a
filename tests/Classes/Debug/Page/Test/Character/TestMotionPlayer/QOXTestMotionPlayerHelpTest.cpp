/*
 * Loads the id list panel of the test motion player from its layout and drives it with simulated
 * touches, while SceneStandIn plays the observer that supplies the master and ids and notes the
 * rows it is asked to show. A test prepares _owner first, then calls load(), because the panel
 * takes its ids from the observer when it enters the scene. Touching a row, or typing an id and
 * pressing Set, ends in changeDispCharacter with a row index, not an id. Jump moves the table and
 * reports nothing. The expectations compare that record with the panel's own state and labels.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelp.h"

#include "Classes/Collection/MotionPlayer/MotionPlayerPanelFixture.h"

#include "Core/Json/KWJSON.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelpObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kMasterFile = std::string(DH_TEST_DATA_DIR) + "/Debug/test_motion_player_master.json";

// A file that can't be opened leaves the text empty, and JSON whose root is not a dictionary
// becomes null through the cast. SetUp asserts the result, so a bad fixture stops a test before
// any panel is built.
engine::Dictionary* readMaster()
{
    std::ifstream in(kMasterFile);
    std::stringstream text;
    text << in.rdbuf();
    return dynamic_cast<engine::Dictionary*>(KWJSON::JSONObjectWithString(text.str()));
}

// The character scene's side of the list: the master, its ids in order, and the rows shown.
class SceneStandIn : public QOXTestMotionPlayerHelpObserver {
public:
    // Appends instead of overwriting, so a test sees the order of the calls as well as a call too
    // many.
    void changeDispCharacter(QOXTestMotionPlayerHelp*, int index) override { shown.push_back(index); }
    engine::Dictionary* getDebugMasterData(QOXTestMotionPlayerHelp*) override { return master.get(); }
    std::vector<int> getDebugMasuterIDList(QOXTestMotionPlayerHelp*) override { return ids; }

    // The reference keeps the parsed dictionary alive for the test. Null is a valid state here and
    // stands for a scene that has no master data.
    engine::RefPtr<engine::Dictionary> master;
    std::vector<int> ids;
    std::vector<int> shown;
};

class QOXTestMotionPlayerHelpTest : public MotionPlayerPanelFixture {
protected:
    void SetUp() override
    {
        MotionPlayerPanelFixture::SetUp();
        _owner.master = readMaster();
        ASSERT_TRUE(_owner.master);
        _owner.ids = {10, 20, 30};
    }
    // The observer must be in place before show(), since entering the scene is what lists the ids
    // and reports the first row. Set later, the list would have nobody to ask.
    QOXTestMotionPlayerHelp* load()
    {
        QOXTestMotionPlayerHelp* help = QOXTestMotionPlayerHelp::createFromCcbi();
        if (help != nullptr) {
            help->setObserver(&_owner);
        }
        return show(help);
    }
    static QOXTestMotionPlayerTableCell* row(QOXTestMotionPlayerHelp* help, int index)
    {
        return dynamic_cast<QOXTestMotionPlayerTableCell*>(help->getTableView()->cellAtIndex(index));
    }
    static engine::ControlButton* button(QOXTestMotionPlayerHelp* help, int tag)
    {
        return dynamic_cast<engine::ControlButton*>(help->getChildByTag(tag));
    }
    // Both signs must be present, the yellow title and the visible cursor. A false result
    // therefore proves that at least one is missing, not that the row is fully back to its plain
    // look.
    static bool looksSelected(QOXTestMotionPlayerTableCell* cell)
    {
        return cell->getTitleLabel()->getColor() == engine::Color3B::YELLOW && cell->getCursor()->isVisible();
    }
    // The text goes in before the tap because the button's action reads the box. The tag picks the
    // button, so the same helper serves Set and Jump.
    void typeAndPress(QOXTestMotionPlayerHelp* help, const std::string& text, int tag)
    {
        help->getEditBox()->setBoxString(text);
        _touch.tap(centreOf(button(help, tag)));
    }

    SceneStandIn _owner;
};

TEST_F(QOXTestMotionPlayerHelpTest, EnteringListsTheObserversIdsAndShowsTheFirstRow)
{
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getDumpClassName(), "QOXTestMotionPlayerHelp");
    EXPECT_EQ(help->getUnitIds(), (std::vector<int>{10, 20, 30}));
    ASSERT_NE(help->getTableView(), nullptr);
    EXPECT_EQ(help->getTableView()->getNumberOfCells(), 3);
    // Id 10 is reported as index 0. Entering the scene makes this first report, so the later tests
    // find a leading 0 in the list of shown rows.
    EXPECT_EQ(_owner.shown, (std::vector<int>{0}));
    EXPECT_EQ(help->getSelectedIndex(), 0);
    ASSERT_NE(row(help, 0), nullptr);
    EXPECT_TRUE(looksSelected(row(help, 0)));
    EXPECT_FALSE(looksSelected(row(help, 1)));
    EXPECT_EQ(help->getEditBox()->getEditTitle()->getString(), "command id");
    EXPECT_EQ(button(help, 1000)->getCurrentTitle(), "Set");
    EXPECT_EQ(button(help, 1001)->getCurrentTitle(), "Jump");
}

TEST_F(QOXTestMotionPlayerHelpTest, RowsShowIdNameAttackTypeFirstCommandAndAttributeColour)
{
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    // The cases pair a row with its expected look. Row 1 is the odd one: its title has nothing
    // after "[20] " and its sub label is red instead of black.
    const struct {
        int index;
        const char* title;
        const char* sub;
        engine::Color3B subColor;
        engine::Color3B bar;
    } cases[] = {
        {0, "[10] Ember Lancer", "AttackType:2  Command1ID:2", engine::Color3B::BLACK, engine::Color3B::RED},
        {1, "[20] ", "AttackType:2  Command1ID:9", engine::Color3B::RED, engine::Color3B::WHITE},
        {2, "[30] Gale Archer", "AttackType:4  Command1ID:4", engine::Color3B::BLACK, engine::Color3B::WHITE},
    };
    for (const auto& c : cases) {
        QOXTestMotionPlayerTableCell* cell = row(help, c.index);
        ASSERT_NE(cell, nullptr) << c.index;
        EXPECT_EQ(cell->getTag(), c.index);
        EXPECT_EQ(cell->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(cell->getSubLabel()->getString(), c.sub);
        EXPECT_EQ(cell->getSubLabel()->getColor(), c.subColor) << c.index;
        EXPECT_EQ(cell->getAttributeBar()->getColor(), c.bar) << c.index;
        EXPECT_EQ(cell->getAttributeBar()->getOpacity(), 128);
    }
    // The position in the array is the attribute number. 1 to 6 have a colour of their own, while
    // 0 and 7, on either side of them, both give white.
    const engine::Color3B colours[] = {engine::Color3B::WHITE, engine::Color3B::RED,     engine::Color3B::BLUE,
                                       engine::Color3B::GREEN, engine::Color3B::MAGENTA, engine::Color3B::YELLOW,
                                       engine::Color3B::BLACK, engine::Color3B::WHITE};
    for (int attribute = 0; attribute <= 7; ++attribute) {
        EXPECT_EQ(QOXTestMotionPlayerTableCell::attributeColor(attribute), colours[attribute]) << attribute;
    }
}

TEST_F(QOXTestMotionPlayerHelpTest, ATouchedRowShowsItsCharacterAndTakesTheSelectedLook)
{
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    _touch.tap(centreOf(row(help, 2)));
    EXPECT_EQ(_owner.shown, (std::vector<int>{0, 2}));
    EXPECT_EQ(help->getSelectedIndex(), 2);
    EXPECT_TRUE(looksSelected(row(help, 2)));
    EXPECT_FALSE(looksSelected(row(help, 0)));
    // looksSelected() would already be false with the cursor hidden, so the title colour is
    // checked by itself to prove that the old row was really reset.
    EXPECT_EQ(row(help, 0)->getTitleLabel()->getColor(), engine::Color3B::BLACK);
}

TEST_F(QOXTestMotionPlayerHelpTest, SetShowsAKnownIdAndRefusesAnUnknownOrEmptyOne)
{
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    // The label that starts as "command id" also carries the result of Set, so one pointer serves
    // all the presses below.
    engine::Label* message = help->getEditBox()->getEditTitle();

    typeAndPress(help, "20", QOXTestMotionPlayerHelp::kSetButtonTag);
    EXPECT_EQ(message->getString(), "20 実行できました");
    EXPECT_EQ(message->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(_owner.shown, (std::vector<int>{0, 1}));
    EXPECT_EQ(help->getSelectedIndex(), 1);
    EXPECT_TRUE(looksSelected(row(help, 1)));
    EXPECT_FALSE(looksSelected(row(help, 0)));

    // 25 is a number that is not listed. Empty text and letters are read as 0, which is not listed
    // either, so they are refused with "0" in the message. A refusal leaves the shown rows and the
    // selection as the accepted 20 left them.
    const struct {
        const char* typed;
        const char* message;
    } refused[] = {{"25", "25 実行できません"}, {"", "0 実行できません"}, {"abc", "0 実行できません"}};
    for (const auto& c : refused) {
        typeAndPress(help, c.typed, QOXTestMotionPlayerHelp::kSetButtonTag);
        EXPECT_EQ(message->getString(), c.message) << c.typed;
        EXPECT_EQ(message->getColor(), engine::Color3B::RED) << c.typed;
        EXPECT_EQ(_owner.shown, (std::vector<int>{0, 1})) << c.typed;
        EXPECT_EQ(help->getSelectedIndex(), 1) << c.typed;
    }
}

TEST_F(QOXTestMotionPlayerHelpTest, JumpScrollsToTheRowOfTheIdOrTheNextAboveWithinTheList)
{
    // Ten ids, more rows than the list shows at once.
    engine::RefPtr<engine::Dictionary> master = engine::Dictionary::create();
    // The ids and the master are replaced before load(), because the panel keeps the rows it
    // listed on entering.
    _owner.ids.clear();
    for (int id = 10; id <= 100; id += 10) {
        engine::Dictionary* record = engine::Dictionary::create();
        record->setObject(engine::Integer::create(id), "id");
        master->setObject(record, std::to_string(id));
        _owner.ids.push_back(id);
    }
    _owner.master = master;
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    engine::TableView* table = help->getTableView();
    // The smallest offset is the one that has the first row at the top. With the sizes named below
    // it is 360 - 1000 = -640.
    const float top = table->minContainerOffset().y;
    ASSERT_LT(top, -500.0f) << "ten rows of 100 in a list of 360";
    // The result is a row index despite the method's name: the first row whose id is not below the
    // number. 25 and 30 both give row 2, and 999 gives 10, one past the last row, so a caller must
    // limit it before using it as a row.
    EXPECT_EQ(help->getApproximateUnitId(5), 0);
    EXPECT_EQ(help->getApproximateUnitId(30), 2);
    EXPECT_EQ(help->getApproximateUnitId(25), 2);
    EXPECT_EQ(help->getApproximateUnitId(999), 10);
    // Row 2 lies two rows of 100 down, hence top + 200. 99 leads to row 9, whose offset of top +
    // 900 would pass the table's maximum, so the scroll ends at that maximum. The last case comes
    // back from there to the top.
    const struct {
        const char* typed;
        float y;
    } cases[] = {
        {"5", top},                            // below the list: its first row
        {"25", top + 200.0f},                  // between 20 and 30: the row of 30
        {"99", table->maxContainerOffset().y}, // above the list: as far as it goes
        {"10", top},
    };
    for (const auto& c : cases) {
        typeAndPress(help, c.typed, QOXTestMotionPlayerHelp::kJumpButtonTag);
        // Gives the scroll time to finish, so that the offset read next is its resting place.
        _driver.stepSeconds(0.6f);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, c.y) << c.typed;
        EXPECT_FLOAT_EQ(table->getContentOffset().x, 0.0f) << c.typed;
    }
    EXPECT_EQ(_owner.shown, (std::vector<int>{0})) << "jumping selects nothing";
    EXPECT_EQ(help->getSelectedIndex(), 0);
}

TEST_F(QOXTestMotionPlayerHelpTest, EnteringAgainKeepsTheRowsAndTheSelection)
{
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    _touch.tap(centreOf(row(help, 1)));
    // The parent's reference goes away with removeFromParent(), so this one has to keep the panel
    // alive until it is shown again.
    engine::RefPtr<QOXTestMotionPlayerHelp> kept = help;
    help->removeFromParent();
    // The observer now offers a single id. If the panel asked again on its second entry, the three
    // ids expected below would shrink to one.
    _owner.ids = {10};
    show(help);
    EXPECT_EQ(help->getUnitIds(), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(_owner.shown, (std::vector<int>{0, 1}));
    EXPECT_EQ(help->getSelectedIndex(), 1);
    // Counts the tables among the children, since a second entry that built its table again would
    // leave two on top of each other.
    int tables = 0;
    for (engine::Node* child : help->getChildren()) {
        tables += dynamic_cast<engine::TableView*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(tables, 1);
    // Its touches are claimed again.
    _touch.tap(centreOf(row(help, 2)));
    EXPECT_EQ(_owner.shown, (std::vector<int>{0, 1, 2}));
}

TEST_F(QOXTestMotionPlayerHelpTest, WithoutMasterDataTheListIsEmptyAndSetRefuses)
{
    // The ids 10, 20 and 30 stay in place, so what makes Set refuse 10 below is the absent record
    // and not an unknown id.
    _owner.master = nullptr;
    QOXTestMotionPlayerHelp* help = load();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(_owner.shown.empty()) << "a listed id without a record shows nothing";
    typeAndPress(help, "10", QOXTestMotionPlayerHelp::kSetButtonTag);
    EXPECT_EQ(help->getEditBox()->getEditTitle()->getString(), "10 実行できません");
    EXPECT_TRUE(_owner.shown.empty());
}

} // namespace
