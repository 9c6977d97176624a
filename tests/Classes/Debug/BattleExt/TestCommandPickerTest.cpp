/*
 * Runs the debug command picker in a live scene and checks it through taps, typed ids and a
 * loopback game server. A test first writes the command master, because the picker already has its
 * id list when create() returns; it then lays out the table, steps a frame and acts. Results are
 * read back from row labels, the selected row, the scroll offset, the stored master file and an
 * observer that notes rebuild requests. A second fixture starts a debug battle and follows the
 * chosen command into the battle characters.
 */
#include "Classes/Battle/BaseLayer/BattleServerFixture.h"
#include "Classes/Debug/BattleExt/TestBattleSaves.h"

#include "Battle/BattleData.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleUnit.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/File/KWFileUtils.h"
#include "Debug/BattleExt/BattleDebugDataManager.h"
#include "Debug/BattleExt/TestBattleEnemy.h"
#include "Debug/BattleExt/TestBattleUnit.h"
#include "Debug/BattleExt/TestCommandInfo.h"
#include "Debug/BattleExt/TestCommandPicker.h"
#include "Debug/BattleExt/TestCommandTableCell.h"
#include "Debug/TestBattleEditBox.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Notes who asked for a rebuild and does nothing else, so a test can check both that a request
// came and which picker sent it. An empty list means no request was made.
class PickerObserver : public TestCommandPickerObjective {
public:
    void reloadPicker(TestCommandPicker* picker) override { asked.push_back(picker); }
    std::vector<TestCommandPicker*> asked;
};

// The picker on a plain scene, over a battle whose command master the test writes. The sample pack
// holds effect files for the ids 1, 101, 102 and 201 only.
class TestCommandPickerTest : public BattleServerFixture {
protected:
    // The layout checks work out their expected positions from this size, so they follow when it
    // changes. The scroll checks do not: they count on a view of 400, which is 520 less the 120
    // the table leaves free.
    static constexpr float kWidth = 640.0f;
    // A table of four rows' height.
    static constexpr float kHeight = 520.0f;

    // Builds one row of the master. Level, hit count and attack values are fixed, so the parameter
    // text of a row can be predicted. The keys are deliberately few: createCommand() is expected
    // to refuse such a record, so a record completed here would break that check.
    static engine::Dictionary* record(int id, int effectId, const char* name, int type = 1, int target = 1,
                                      int attribute = 1)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::Integer::create(id), "id");
        data->setObject(engine::Integer::create(effectId), "effect_file_id");
        data->setObject(engine::String::create(name), "name");
        data->setObject(engine::Integer::create(type), "type");
        data->setObject(engine::Integer::create(target), "target");
        data->setObject(engine::Integer::create(attribute), "attribute");
        data->setObject(engine::Integer::create(2), "lv");
        data->setObject(engine::Integer::create(3), "num");
        data->setObject(engine::Integer::create(40), "atk");
        data->setObject(engine::Integer::create(120), "atk_sum");
        return data;
    }

    // Must run before the picker is created, since the picker's ids come from this master. The
    // records may be given in any order, as the picker sorts them by id.
    static void setMaster(const std::vector<engine::Dictionary*>& records)
    {
        engine::Array* array = engine::Array::create();
        for (engine::Dictionary* one : records) {
            array->addObject(one);
        }
        battle()->getDataManager()->setupCommandsMasterWithData(array);
    }

    // Four runnable commands, then four without effect file (one of them a high id).
    static void setLongMaster()
    {
        // Sorted by id this gives 1, 101, 102, 201, 300, 400, 500, 10001. Rows 0 to 3 can
        // therefore run and rows 4 to 7 cannot, and the row numbers in the tests refer to this
        // order, not to the written one.
        setMaster({record(10001, 9001, "High"), record(201, 201, "Wave"), record(1, 1, "Strike"),
                   record(300, 9300, "Ghost"), record(101, 101, "Flame"), record(400, 9400, "Ghost2"),
                   record(102, 102, "Ice"), record(500, 9500, "Ghost3")});
    }

    // Returns null when the picker cannot be made, so callers assert on the result first. The
    // frame stepped at the end comes before any cell is read or tapped.
    TestCommandPicker* showPicker()
    {
        _scene = runSceneWithServerResources();
        TestCommandPicker* picker = TestCommandPicker::create();
        if (picker == nullptr) {
            return nullptr;
        }
        picker->setObserver(&_observer);
        _scene->addChild(picker, 0, TestCommandPicker::kTag);
        picker->setupTableView(engine::Size(kWidth, kHeight));
        _driver.stepFrames(1);
        return picker;
    }

    // Gives null when the table has no cell for the row or the cell is of another type. A row
    // outside the view has to be scrolled in first, as the tests do with jump() and settle().
    static TestCommandTableCell* cellOf(TestCommandPicker* picker, ssize_t row)
    {
        return dynamic_cast<TestCommandTableCell*>(picker->getTableView()->cellAtIndex(row));
    }

    // Sets the text directly instead of going through the keyboard, so even text with letters
    // reaches the picker although the box is numeric.
    static void type(TestCommandPicker* picker, const std::string& text) { picker->getEditBox()->setBoxString(text); }

    static engine::ControlButton* button(TestCommandPicker* picker, int tag)
    {
        return picker->getChildByTag<engine::ControlButton>(tag);
    }

    // Runs the animated scroll to its end.
    void settle() { _driver.stepSeconds(TestCommandPicker::kScrollSeconds + 0.1); }

    // Holds a reference of its own, so the scene and the picker in it stay valid while the test
    // works with raw pointers.
    engine::RefPtr<engine::Scene> _scene;
    // The picker is given the address of this object, so it has to be a member and not a local of
    // showPicker().
    PickerObserver _observer;
};

TEST_F(TestCommandPickerTest, ListsLowAndHighIdsInOrderAndLeavesTheMiddleOut)
{
    // The ids probe the edges of the two ranges: 0 is out, 5 and 1000 are in, 1200 and 9999 are
    // out, 10001 is in. All share effect file 1, so a missing file cannot be the reason for an id
    // being left out.
    setMaster({record(10001, 1, "High"), record(1200, 1, "Middle"), record(5, 1, "Low"), record(0, 1, "Zero"),
               record(1000, 1, "Last"), record(9999, 1, "Below")});
    // There is no scene and no setupTableView() here: ids, lookups and the background must work
    // before the table exists, and the content offset must come back as zero.
    TestCommandPicker* picker = TestCommandPicker::create();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getCommandIDs(), (std::vector<int>{5, 1000, 10001}));
    ASSERT_EQ(picker->getDataSources().size(), 3u);
    EXPECT_EQ(picker->getCommandByID(10001)->getName(), "High");
    EXPECT_EQ(picker->getInfoByID(1200), nullptr);
    EXPECT_EQ(picker->getTableContentOffset(), engine::Vec2()) << "no table yet";
    EXPECT_NE(picker->getChildByTag<engine::LayerColor>(TestCommandPicker::kBackgroundTag), nullptr);
}

TEST_F(TestCommandPickerTest, LaysOutTheHeaderAndTheTable)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    engine::TableView* table = picker->getTableView();
    ASSERT_NE(table, nullptr);
    // The 120 splits into 20 below the table and 100 above it for the header: in a height of 520
    // the table covers y 20 to 420.
    EXPECT_EQ(table->getViewSize(), engine::Size(kWidth, kHeight - 120.0f));
    EXPECT_EQ(table->getPosition(), engine::Vec2(0.0f, 20.0f));
    EXPECT_EQ(table->getNumberOfCells(), 8);
    EXPECT_EQ(picker->getChildByTag(TestCommandPicker::kBackgroundTag)->getContentSize(),
              engine::Size(kWidth, kHeight));
    // At 640 by 520 the centres come to (428, 450) for set, (566, 450) for jump and (566, 500) for
    // update.
    const struct {
        int tag;
        engine::Vec2 centre;
    } buttons[] = {{TestCommandPicker::kSetButtonTag, {kWidth - 0.3f * kWidth - 20.0f, kHeight - 70.0f}},
                   {TestCommandPicker::kJumpButtonTag, {kWidth - 0.1f * kWidth - 10.0f, kHeight - 70.0f}},
                   {TestCommandPicker::kUpdateButtonTag, {kWidth - 0.1f * kWidth - 10.0f, kHeight - 20.0f}}};
    for (const auto& one : buttons) {
        engine::ControlButton* made = button(picker, one.tag);
        ASSERT_NE(made, nullptr) << one.tag;
        EXPECT_EQ(made->getPosition(), one.centre) << one.tag;
    }
    ASSERT_NE(picker->getEditBox(), nullptr);
    EXPECT_EQ(picker->getEditBox()->getPosition(), engine::Vec2(30.0f, kHeight - 70.0f));
    EXPECT_EQ(picker->getEditBox()->getEditTitle()->getString(), "command id");
    EXPECT_EQ(picker->getEditBox()->getEditBox()->getInputMode(), engine::EditBox::InputMode::NUMERIC);
}

TEST_F(TestCommandPickerTest, ASecondLayoutReplacesTheFirst)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // An equal count after the second layout shows that the old table, box and buttons were taken
    // away and not left beneath the new ones.
    const std::size_t children = picker->getChildrenCount();
    picker->setupTableView(engine::Size(kWidth, kHeight + 100.0f));
    _driver.stepFrames(1);
    EXPECT_EQ(picker->getChildrenCount(), children);
    // The new height is 620, and 620 less 120 is 500, the same as kHeight less 20.
    EXPECT_EQ(picker->getTableView()->getViewSize(), engine::Size(kWidth, kHeight - 20.0f));
    EXPECT_EQ(picker->getSelectedRow(), 0);
    // Tapping proves that the new table takes touches and passes the choice on; row 1 holds id
    // 101.
    ASSERT_TRUE(_touches.tap(cellOf(picker, 1)));
    EXPECT_EQ(picker->getSelectedCommandID(), 101);
}

TEST_F(TestCommandPickerTest, CellsShowWhetherTheCommandCanRun)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // Rows: 1, 101, 102, 201 can run; 300 cannot.
    TestCommandTableCell* strike = cellOf(picker, 0);
    ASSERT_NE(strike, nullptr);
    EXPECT_EQ(strike->getTitleLabel()->getString(), "[1] Strike");
    // The text is made from the record: level 2, target 1, type 1, then 40 x 3 = 120. The last
    // number depends on the effect file, which is why it is 0 for the row without one further
    // down.
    EXPECT_EQ(strike->getParameter()->getString(), "★2  単 - 攻撃  40 x 3 = 120   m: 3 p: 1");
    EXPECT_EQ(strike->getAttribute()->getColor(), engine::Color3B::RED);
    EXPECT_EQ(strike->getAttribute()->getOpacity(), 128);
    EXPECT_EQ(strike->getTitleColor(), engine::Color3B::WHITE);

    // Row 4 lies just below the four visible rows, so it has to be scrolled in before its cell can
    // be read.
    picker->jump(300);
    settle();
    const ssize_t ghostRow = picker->getCellIndexByCommandID(300);
    ASSERT_EQ(ghostRow, 4);
    TestCommandTableCell* ghost = cellOf(picker, ghostRow);
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->getTitleLabel()->getString(), "[300] Ghost not execute.");
    EXPECT_EQ(ghost->getTitleLabel()->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(ghost->getParameter()->getColor(), engine::Color3B::GRAY);
    EXPECT_EQ(ghost->getAttribute()->getOpacity(), 0);
    EXPECT_TRUE(ghost->getParameter()->getString().ends_with("p: 0")) << "no effect file is read";
}

TEST_F(TestCommandPickerTest, DisplayNamesAndColoursCoverEveryValueAndNothingElse)
{
    // The values sit at the edges of what has a name: target 3 has one and 4 has none, types 7 and
    // 14 have one while 0 and 9 have none. An unknown attribute, here 7, falls back to white.
    EXPECT_EQ(TestCommandTableCell::getTargetName(0), "自");
    EXPECT_EQ(TestCommandTableCell::getTargetName(3), "全");
    EXPECT_EQ(TestCommandTableCell::getTargetName(4), "");
    EXPECT_EQ(TestCommandTableCell::getTypeName(7), "打消");
    EXPECT_EQ(TestCommandTableCell::getTypeName(14), "味方");
    EXPECT_EQ(TestCommandTableCell::getTypeName(9), "");
    EXPECT_EQ(TestCommandTableCell::getTypeName(0), "");
    EXPECT_EQ(TestCommandTableCell::getAttributeColor(6), engine::Color3B::BLACK);
    EXPECT_EQ(TestCommandTableCell::getAttributeColor(7), engine::Color3B::WHITE);
}

TEST_F(TestCommandPickerTest, TheFirstRowIsChosenAndATouchMovesTheChoice)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // Nothing has been touched yet: laying out the table chooses row 0 by itself when its command
    // can run.
    EXPECT_EQ(picker->getSelectedRow(), 0);
    EXPECT_EQ(picker->getSelectedCommandID(), 1);
    TestCommandTableCell* first = cellOf(picker, 0);
    EXPECT_EQ(first->getTitleLabel()->getColor(), engine::Color3B::YELLOW);
    EXPECT_TRUE(first->getMark()->isVisible());

    ASSERT_TRUE(_touches.tap(cellOf(picker, 2)));
    EXPECT_EQ(picker->getSelectedRow(), 2);
    EXPECT_EQ(picker->getSelectedCommandID(), 102);
    // A new choice must also repaint the row that loses it. The pointer to the first cell can
    // still be used because nothing has scrolled in between.
    EXPECT_FALSE(first->getMark()->isVisible());
    EXPECT_EQ(first->getTitleLabel()->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(cellOf(picker, 2)->getTitleLabel()->getColor(), engine::Color3B::YELLOW);

    // The mark swings while its row is chosen.
    const float x = cellOf(picker, 2)->getMark()->getPositionX();
    // The step is short on purpose: the check expects the mark further right, and after a longer
    // step a swinging mark could be on its way back.
    _driver.stepSeconds(0.1);
    EXPECT_GT(cellOf(picker, 2)->getMark()->getPositionX(), x);
}

TEST_F(TestCommandPickerTest, ACommandWithoutEffectFileCannotBeChosen)
{
    setMaster({record(1, 1, "Strike"), record(2, 9002, "Ghost")});
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // The tap does reach the cell, as the assertion shows, yet the choice stays on row 0 because
    // effect file 9002 does not exist.
    ASSERT_TRUE(_touches.tap(cellOf(picker, 1)));
    EXPECT_EQ(picker->getSelectedRow(), 0);
    EXPECT_EQ(picker->getSelectedCommandID(), 1);
    EXPECT_FALSE(cellOf(picker, 1)->getMark()->isVisible());
}

TEST_F(TestCommandPickerTest, AnUnrunnableFirstRowLeavesNothingChosen)
{
    setMaster({record(1, 9001, "Ghost"), record(101, 101, "Flame")});
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // Row -1 and id 0 stand for no choice. The picker does not move on to the next row, although
    // 101 in row 1 could run.
    EXPECT_EQ(picker->getSelectedRow(), -1);
    EXPECT_EQ(picker->getSelectedCommandID(), 0);
    EXPECT_FALSE(cellOf(picker, 0)->getMark()->isVisible());
    EXPECT_FALSE(cellOf(picker, 1)->getMark()->isVisible());
}

TEST_F(TestCommandPickerTest, SetNamesWhatItFoundAndChoosesOnlyARunnableCommand)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // The cases share one picker and build on each other, so their order matters: 201 chooses row
    // 3, the refused 10001 leaves it there, and 101 moves it to row 1. Empty text counts as 0, and
    // \"10001abc\" is read up to its first letter.
    const struct {
        std::string typed;
        std::string title;
        engine::Color3B colour;
        ssize_t selectedRow;
    } cases[] = {
        {"", "0 is not found", engine::Color3B::RED, 0},
        {"77", "77 is not found", engine::Color3B::RED, 0},
        {"400", "400 is not execute", engine::Color3B::RED, 0},
        {"201", "201 execute", engine::Color3B::GREEN, 3},
        {"10001abc", "10001 is not execute", engine::Color3B::RED, 3},
        {"101", "101 execute", engine::Color3B::GREEN, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(picker, c.typed);
        ASSERT_TRUE(_touches.tap(button(picker, TestCommandPicker::kSetButtonTag)));
        EXPECT_EQ(picker->getEditBox()->getEditTitle()->getString(), c.title);
        EXPECT_EQ(picker->getEditBox()->getEditTitle()->getColor(), c.colour);
        EXPECT_EQ(picker->getSelectedRow(), c.selectedRow);
    }
}

TEST_F(TestCommandPickerTest, JumpBringsTheRowOrTheNextToTheTopAsFarAsTheListGoes)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    engine::TableView* table = picker->getTableView();
    // Eight rows of 100 in a view of 400.
    const float top = table->minContainerOffset().y;
    // The content is 800 high, so 400 - 800 = -400 puts row 0 at the top, and each row further
    // down adds 100. Id 201 is row 3, giving -100; id 300 is row 4, giving 0. Row 7 would need 300
    // but stops at 0, where the last four rows fill the view.
    ASSERT_FLOAT_EQ(top, -400.0f);
    const struct {
        std::string typed;
        float y;
    } cases[] = {
        {"150", top + 300.0f}, // between 102 and 201: the row of 201
        {"0", top},            // below the smallest: the first row
        {"101", top + 100.0f},
        {"99999", 0.0f}, // above the largest: the last row, as far as the list scrolls
        {"300", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(picker, c.typed);
        ASSERT_TRUE(_touches.tap(button(picker, TestCommandPicker::kJumpButtonTag)));
        // The offset moves over several frames, so reading it before the scroll has ended would
        // give a value on the way.
        settle();
        EXPECT_FLOAT_EQ(picker->getTableContentOffset().y, c.y);
        EXPECT_FLOAT_EQ(picker->getTableContentOffset().x, 0.0f);
    }
    // An id above the largest one, 10001, gives the last row and not an index past the end.
    EXPECT_EQ(picker->getCellIndexOrNearlyByCommandID(10002), 7);
    EXPECT_EQ(picker->getSelectedRow(), 0) << "jumping chooses nothing";
    // Rows scrolled out and back in are made again from reused cells, the chosen one still marked.
    picker->jump(1);
    settle();
    ASSERT_NE(cellOf(picker, 0), nullptr);
    EXPECT_EQ(cellOf(picker, 0)->getTitleLabel()->getString(), "[1] Strike");
    EXPECT_EQ(cellOf(picker, 0)->getTitleLabel()->getColor(), engine::Color3B::YELLOW);
    EXPECT_TRUE(cellOf(picker, 0)->getMark()->isVisible());
    EXPECT_FALSE(cellOf(picker, 1)->getMark()->isVisible());
}

TEST_F(TestCommandPickerTest, AnEmptyListJumpsNowhere)
{
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // No master was written, so the list is empty. The nearest lookup still answers 0 where the
    // exact one answers -1, so a 0 does not prove that a row exists, and jump() has to cope with
    // that.
    EXPECT_EQ(picker->getCellIndexOrNearlyByCommandID(5), 0);
    EXPECT_EQ(picker->getCellIndexByCommandID(5), -1);
    picker->jump(5);
    settle();
    EXPECT_EQ(picker->getSelectedRow(), -1);
}

TEST_F(TestCommandPickerTest, TouchesOnThePickerStayWithIt)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // Raising the picker by 200 leaves a strip of bare scene below it for the second tap.
    picker->setPosition(engine::Vec2(0.0f, 200.0f));
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Counts the touches that get past the picker. The listener hangs on the scene, behind its
    // child in scene graph order, so it is called only for touches the picker did not swallow.
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _scene.get());
    // The header strip between the box and the buttons, and a point under the picker.
    _touches.tap(engine::Vec2(kWidth * 0.6f, 200.0f + kHeight - 10.0f));
    // The tap was at (384, 710), inside the picker's span of y 200 to 720 but on none of its
    // controls. The picker has to keep such touches too.
    EXPECT_EQ(below, 0);
    _touches.tap(engine::Vec2(kWidth / 2.0f, 100.0f));
    EXPECT_EQ(below, 1);
    // The callback refers to a local counter, so it must not stay registered after the test
    // returns.
    director()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(TestCommandPickerTest, EffectFilesAreReadOnlyWhenFoundAndCountTheirDamageSteps)
{
    const std::string path = _dir.file("commands/77.plist");
    fs::create_directories(fs::path(path).parent_path());
    // With the temporary directory on the search path, the relative name commands/77.plist can be
    // found there.
    engine::FileUtils::getInstance()->addSearchPath(_dir.path(), true);
    {
        engine::Dictionary* effect = engine::Dictionary::create();
        engine::Array* directions = engine::Array::create();
        engine::Dictionary* step = engine::Dictionary::create();
        // Damage and SubDamage2 count as damage steps and Effect does not, which makes 2. The
        // plain string added to the same list checks that entries which are not dictionaries are
        // passed over.
        step->setObject(engine::Dictionary::create(), "Damage");
        step->setObject(engine::Dictionary::create(), "SubDamage2");
        step->setObject(engine::Dictionary::create(), "Effect");
        directions->addObject(step);
        directions->addObject(engine::String::create("not a step"));
        effect->setObject(directions, "Directions");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(path) << engine::PropertyList::toXml(effect).value_or("");
    }
    CharacterCommand* command = CharacterCommand::create();
    command->setupWithData(record(77, 77, "Test"));
    TestCommandInfo* info = TestCommandInfo::create();
    EXPECT_FALSE(info->checkFileExsistence()) << "no command";
    info->setCommand(command);
    // Setting null is ignored and the earlier command stays in place.
    info->setCommand(nullptr);
    EXPECT_EQ(info->getCommand(), command);
    EXPECT_EQ(info->getPListFile(), nullptr) << "not checked yet";
    ASSERT_TRUE(info->checkFileExsistence());
    EXPECT_TRUE(info->isExecute());
    EXPECT_EQ(TestCommandTableCell::getPlistDamageCnt(info->getPListFile()), 2);

    // A file that is there but no property list is not read.
    std::ofstream(path, std::ios::trunc) << "plain text, no property list";
    // The result says only that the file exists. The list read before is dropped and none takes
    // its place, so a caller has to test getPListFile() for null even after a true result.
    EXPECT_TRUE(info->checkFileExsistence());
    EXPECT_EQ(info->getPListFile(), nullptr);
    fs::remove(path);
    // Checking again brings the state up to date: once the file is gone, isExecute() turns false
    // as well.
    EXPECT_FALSE(info->checkFileExsistence());
    EXPECT_FALSE(info->isExecute());
}

TEST_F(TestCommandPickerTest, MadeCommandsNeedEveryKey)
{
    // The id also serves as the effect file id, and level and idling name are filled in by the
    // function. Of the plain numbers, 50 is the wait and the final 7 is the cost.
    CharacterCommand* demo =
        TestCommandPicker::createDemoCommand(42, 2, 3, 1, "Demo", 50.0f, 5.0f, 2, 80, 40, 0, 0, "", 4, 7);
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->getID(), 42);
    EXPECT_EQ(demo->getEffectFileID(), 42);
    EXPECT_EQ(demo->getLevel(), 1);
    EXPECT_EQ(demo->getIdling(), "idling");
    EXPECT_EQ(demo->getName(), "Demo");
    EXPECT_EQ(demo->getCost(), 7);
    EXPECT_FLOAT_EQ(demo->getWait(), 50.0f);
    // The record has just ten keys, fewer than a full command needs, so the result is null and not
    // a half-filled command. A null record is refused in the same way.
    EXPECT_EQ(TestCommandPicker::createCommand(record(1, 1, "Short")), nullptr);
    EXPECT_EQ(TestCommandPicker::createCommand(nullptr), nullptr);
}

TEST_F(TestCommandPickerTest, UpdateStoresTheServersMasterAndAsksForARebuild)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    const std::string stored = KWFileUtils::writablePathForUser("command_master.plist");
    // An older copy is removed first, so a file found afterwards can only come from this update.
    fs::remove(stored);
    ASSERT_TRUE(_touches.tap(button(picker, TestCommandPicker::kUpdateButtonTag)));
    // The reply arrives while frames are stepped. The wait ends with the rebuild request, and the
    // limits on steps and time turn a missing reply into a failure instead of a hang.
    ASSERT_TRUE(_driver.stepUntil([this] { return !_observer.asked.empty(); }, 100000, std::chrono::seconds(20)));
    EXPECT_EQ(_observer.asked, (std::vector<TestCommandPicker*>{picker}));
    const auto request = _server.lastRequest("battle/out_datalist/2");
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->method, "POST");
    engine::Dictionary* master = engine::PropertyList::readDictionaryFromFile(stored);
    ASSERT_NE(master, nullptr);
    // The stored master is a dictionary with the command ids as text keys.
    EXPECT_TRUE(master->hasKey("101"));
    EXPECT_TRUE(master->hasKey("205"));
}

TEST_F(TestCommandPickerTest, AFailedUpdateStoresNothingAndKeepsTheList)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    const std::string stored = KWFileUtils::writablePathForUser("command_master.plist");
    fs::remove(stored);
    _server.failPath("battle/out_datalist/2", server::LoopbackGameServer::Fault::serverError(500));
    ASSERT_TRUE(_touches.tap(button(picker, TestCommandPicker::kUpdateButtonTag)));
    // The request is over once its subject is no longer watched.
    ASSERT_TRUE(_driver.stepUntil(
        [picker] {
            // A missing connector or subject counts as not finished yet. The observer cannot serve
            // as the signal here, since a failed update never calls it.
            QOXHttpConnectionSubject* subject =
                picker->getConnector() != nullptr ? picker->getConnector()->getSubject() : nullptr;
            return subject != nullptr && subject->isPhase(QOXHttpConnectionSubject::PHASE_NOT_OBSERVE);
        },
        100000, std::chrono::seconds(20)));
    // Shows that the request did reach the server, so the silent observer is due to the error
    // reply and not to a tap that sent nothing.
    EXPECT_TRUE(_server.lastRequest("battle/out_datalist/2").has_value());
    EXPECT_TRUE(_observer.asked.empty());
    EXPECT_FALSE(fs::exists(stored));
    EXPECT_EQ(picker->getCommandIDs().size(), 8u);
    EXPECT_EQ(picker->getSelectedRow(), 0);
}

TEST_F(TestCommandPickerTest, AReplyThatCannotBeStoredAsksForNoRebuild)
{
    setLongMaster();
    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // Feeds the reply handler directly, without a server: null must lead to no rebuild request and
    // leave the eight ids as they are.
    picker->importWithJson(nullptr);
    EXPECT_TRUE(_observer.asked.empty());
    EXPECT_EQ(picker->getCommandIDs().size(), 8u);
}

// A command test battle set up by the debug manager from the fixture saves, as the test battle
// scene starts one.
class TestCommandPickerBattleTest : public TestCommandPickerTest {
protected:
    // The order matters. The saves are installed before the debug manager loads them, the manager
    // is fetched only after changeManagerToDebug() has swapped it, and its type and flag are set
    // before initBattleData().
    void SetUp() override
    {
        TestCommandPickerTest::SetUp();
        ASSERT_TRUE(testsupport::installTestBattleSaves(true));
        battle()->changeManagerToDebug();
        auto* manager = dynamic_cast<BattleDebugDataManager*>(battle()->getDataManager());
        ASSERT_NE(manager, nullptr);
        manager->setDebugType(BattleDebugDataManager::DEBUG_TYPE_COMMAND);
        manager->setStaminaConnectionFlag(false);
        ResourcesManager::sharedManager()->initMotionResources();
        manager->initBattleData();
        // Each call takes the set-up one step further. The limit of 400 makes a set-up that gets
        // stuck fail at the assertion below instead of looping forever.
        for (int call = 0; call < 400 && manager->getDataSettingPhase() != BattleDataManager::PHASE_FINISHED; ++call) {
            manager->settingBattleData();
        }
        ASSERT_EQ(manager->getDataSettingPhase(), BattleDataManager::PHASE_FINISHED);
    }

    // The unchecked cast relies on the list holding nothing but CharacterCommand objects.
    static std::vector<int> commandIds(BattleCharacter* character)
    {
        std::vector<int> ids;
        for (engine::Ref* item : *character->getCharacterData()->getCommands()) {
            ids.push_back(static_cast<CharacterCommand*>(item)->getID());
        }
        return ids;
    }
};

TEST_F(TestCommandPickerBattleTest, TheChosenCommandReachesEveryTestCharacterOnly)
{
    BattleDataManager* manager = battle()->getDataManager();
    // A plain unit among the test ones keeps its own commands.
    BattleUnit* plain = BattleUnit::createWithCharacterNumber(9);
    ASSERT_NE(plain, nullptr);
    plain->setupWithData(TestBattleUnit::createDummyData(1));
    ASSERT_NE(plain->getCharacterData(), nullptr);
    CharacterCommand* own = CharacterCommand::createDefault();
    engine::Array* ownList = engine::Array::create();
    ownList->addObject(own);
    plain->getCharacterData()->setCommands(ownList);
    // The unit has to join before the picker is shown, because the layout already chooses the
    // first row and hands its command out.
    manager->getUnits()->addObject(plain);

    TestCommandPicker* picker = showPicker();
    ASSERT_NE(picker, nullptr);
    // The master's 101, 205 and 301; only 101 has an effect file, and it is first.
    ASSERT_EQ(picker->getCommandIDs(), (std::vector<int>{101, 205, 301}));
    ASSERT_EQ(picker->getSelectedRow(), 0);

    std::size_t testCharacters = 0;
    for (engine::Ref* item : *manager->getUnits()) {
        if (auto* unit = dynamic_cast<TestBattleUnit*>(item)) {
            // Reading through a const pointer allows only const members, so the check itself
            // cannot change the unit.
            const TestBattleUnit* shown = unit;
            ASSERT_NE(shown->getSelectedCommand(), nullptr);
            EXPECT_EQ(shown->getSelectedCommand()->getID(), 101);
            // The chosen command replaces the unit's whole list; it is not added to the commands
            // already there.
            EXPECT_EQ(commandIds(unit), (std::vector<int>{101}));
            ++testCharacters;
        }
    }
    for (engine::Ref* item : *manager->getRunningBattleData()->getEnemies()) {
        auto* enemy = dynamic_cast<TestBattleEnemy*>(item);
        // Unlike the units, where others are skipped, an enemy of another type fails the test.
        ASSERT_NE(enemy, nullptr);
        const TestBattleEnemy* shown = enemy;
        ASSERT_NE(shown->getSelectedCommand(), nullptr);
        EXPECT_EQ(shown->getSelectedCommand()->getID(), 101);
        ++testCharacters;
    }
    // The total guards against loops that found no test character and so checked nothing.
    EXPECT_EQ(testCharacters, 6u) << "four test units and the first wave's two enemies";
    ASSERT_EQ(plain->getCharacterData()->getCommands()->count(), 1u);
    // Compares pointers: the plain unit must still hold the very same command object, not one that
    // merely looks alike.
    EXPECT_EQ(plain->getCharacterData()->getCommands()->getObjectAtIndex(0), own);

    // 205 is in the list but has no effect file, so setting it changes the title only and the
    // characters keep 101.
    type(picker, "205");
    ASSERT_TRUE(_touches.tap(button(picker, TestCommandPicker::kSetButtonTag)));
    EXPECT_EQ(picker->getEditBox()->getEditTitle()->getString(), "205 is not execute");
    // Index 0 is a test unit, because the plain one was added at the end.
    const TestBattleUnit* first = dynamic_cast<TestBattleUnit*>(manager->getUnits()->getObjectAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSelectedCommand()->getID(), 101) << "the choice stands";
}

} // namespace
