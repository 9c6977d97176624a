/*
 * Exercises a debug page that lists four master data tables with their last-modified stamps, edits
 * parts of a stamp in its box and writes it back on RUN. The page works behind a curtain: rows
 * appear, and a stamp is written, only after the curtain has had time to close, so the tests step
 * time and look on both sides of that moment. Set-up puts a real evolution table on disk and drops
 * the shared static data. Stamps are compared in three places that can differ: the edit box, the
 * table in memory and the file.
 */
#include "Classes/Debug/DebugSceneTestFixture.h"

#include "Core/MasterData/EvoMasterData.h"
#include "Debug/Page/MasterModified.h"
#include "Debug/TestBattleEditBox.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/GridEffect.h"
#include "engine/base/Color.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Debug::MasterModified;

// No part equals its reset value: the month is 04 and the day 06, not 01, and the time is not
// midnight. A reset of any part is therefore visible.
constexpr const char* kStamp = "2015-04-06 12:34:56";

class MasterModifiedTest : public DebugSceneTestFixture {
public:
    void SetUp() override
    {
        DebugSceneTestFixture::SetUp();
        // The collection is shared by the whole process, so tables loaded or changed by an earlier
        // test would otherwise leak into this one. The update flag is lowered for the same reason:
        // the page is expected to raise it, and a flag already up would prove nothing.
        QOXStaticDataCollection::destroy();
        ResourcesManager::sharedManager()->setUpdateFlag(false);
        // The evolution table on disk, so a written stamp has records to go with.
        const std::string target = _dir.file("AppData/save/qox/mst_unit_evo.plist");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The folder is the target path cut at its last slash, and it is made before the file is
        // copied into it.
        ASSERT_TRUE(files->createDirectory(target.substr(0, target.rfind('/'))));
        ASSERT_TRUE(files->copyFile(testData("QOX/mst_unit_evo.plist"), target));
    }
    void TearDown() override
    {
        DebugSceneTestFixture::TearDown();
        // Goes after the base tear-down because page rows hold pointers to tables of this
        // collection.
        QOXStaticDataCollection::destroy();
    }

    // Page 30 after its opening curtain has gone.
    MasterModified* openSetUpPage()
    {
        MasterModified* page = openDebugPageAs<MasterModified>(MasterModified::kPageId);
        if (page == nullptr) {
            return nullptr;
        }
        // The four rows mark the point where the page has been filled behind the closed curtain.
        // One more waiting time then lets the curtain open and go, so that buttons can be tapped.
        // EXPECT is used because the function returns a value.
        EXPECT_TRUE(_driver.stepUntil([&] { return page->getItems().size() == 4; }, 600));
        _driver.stepSeconds(page->getWaitingTime());
        return page;
    }
    // getItem reports by its result whether the id exists and fills the item passed in; an unknown
    // id gives null here.
    static TestBattleEditBox* box(MasterModified* page, int id)
    {
        MasterModified::Item item;
        return page->getItem(item, id) ? item.editBox : nullptr;
    }
    // The four buttons of a row all carry the row's id as their tag, so the title is needed to
    // tell them apart. It has to match exactly, including the spaces around the word, as in " RUN
    // ".
    static engine::ControlButton* button(MasterModified* page, int tag, const std::string& title)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(page, [&](engine::Node* node) {
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            return control != nullptr && control->getTag() == tag &&
                   control->getTitleForState(engine::Control::State::NORMAL) == title;
        }));
    }
    // Loads a separate table object from the default path and so bypasses the one in the shared
    // collection. This is how the tests tell a stamp written to the file from one changed only in
    // memory.
    static std::string stampOnDisk()
    {
        engine::RefPtr<EvoMasterData> table = EvoMasterData::create();
        table->loadFromPlist(table->getDefaultPath());
        return table->getLastModified();
    }
};

TEST_F(MasterModifiedTest, TheRowsComeBehindTheCurtainWithEachTablesStampAndOpeningRaisesTheUpdateFlag)
{
    // Opened without openSetUpPage, which would wait past the state checked first: a curtain is up
    // and no rows exist yet.
    MasterModified* page = openDebugPageAs<MasterModified>(MasterModified::kPageId);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->getItems().empty());
    engine::Node* curtain = page->getChildByTag(MasterModified::kCurtainTag);
    ASSERT_NE(curtain, nullptr);
    auto* closing = dynamic_cast<engine::GridEffect*>(curtain->getActionByTag(MasterModified::kCurtainActionTag));
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->getKind(), engine::GridEffect::Kind::SplitRows);
    EXPECT_EQ(closing->getParameters().count, MasterModified::kCurtainRows);
    EXPECT_FLOAT_EQ(closing->getDuration(), MasterModified::kWaitingDuration);

    ASSERT_TRUE(_driver.stepUntil([&] { return page->getItems().size() == 4; }, 600));
    const std::vector<std::pair<int, std::string>> expected = {
        {100, "UNIT"}, {101, "COMMAND"}, {102, "EQUIPMENT"}, {103, "EVOLUTION"}};
    // Walks expected and actual rows by index, so the order is checked along with ids and names.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MasterModified::Item& item = page->getItems()[i];
        EXPECT_EQ(item.id, expected[i].first);
        EXPECT_EQ(item.name, expected[i].second);
        ASSERT_NE(item.editBox, nullptr);
        ASSERT_NE(item.master, nullptr);
        EXPECT_EQ(item.editBox->getBoxString(), item.master->getLastModified());
        for (const char* title : {" RUN ", " MONTH ", " DAY ", " TIME "}) {
            EXPECT_NE(button(page, item.id, title), nullptr) << item.name << title;
        }
    }
    // The row points at the collection's own table and not at a copy, so a stamp changed through
    // the row is also seen by other users of the collection.
    EXPECT_EQ(page->getItems()[3].master, QOXStaticDataCollection::sharedInstance()->getEvoMaster());

    EXPECT_TRUE(ResourcesManager::sharedManager()->getUpdateFlag());
    // The update button has tag 0, apart from the row ids 100 to 103, and its green title for the
    // disabled state goes with the raised flag.
    engine::ControlButton* flag = button(page, 0, MasterModified::kUpdateTitle);
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getTitleColorForState(engine::Control::State::DISABLED), engine::Color3B::GREEN);

    _driver.stepSeconds(page->getWaitingTime());
    EXPECT_EQ(page->getChildByTag(MasterModified::kCurtainTag), nullptr);
}

// The part is given without the spaces of the button title; the test adds them, so MONTH looks for
// " MONTH ".
struct EditCase {
    const char* part;
    std::string before;
    std::string after;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase. It makes a failing case print as, for example, DAY on "2015-04".
void PrintTo(const EditCase& edit, std::ostream* out)
{
    *out << edit.part << " on \"" << edit.before << "\"";
}

class MasterModifiedEditTest : public MasterModifiedTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(MasterModifiedEditTest, ResetRewritesOnlyThatPartOfTheBoxAndNothingOnDisk)
{
    const EditCase& edit = GetParam();
    MasterModified* page = openSetUpPage();
    ASSERT_NE(page, nullptr);
    // Taken before the tap, to show afterwards that a reset touches the box alone and leaves
    // writing to RUN.
    const std::string onDisk = stampOnDisk();
    TestBattleEditBox* evolution = box(page, MasterModified::kEvolutionId);
    ASSERT_NE(evolution, nullptr);
    evolution->setBoxString(edit.before);

    const std::string part = edit.part;
    engine::ControlButton* reset = button(page, MasterModified::kEvolutionId, " " + part + " ");
    ASSERT_NE(reset, nullptr);
    ASSERT_TRUE(_touches.tap(reset));

    EXPECT_EQ(evolution->getBoxString(), edit.after);
    // The unit row stands in for the neighbours: its box must still show its own table's stamp
    // after the evolution row was edited.
    EXPECT_EQ(box(page, MasterModified::kUnitId)->getBoxString(),
              QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getLastModified());
    EXPECT_EQ(stampOnDisk(), onDisk);
}

// A part that has at least begun is replaced by its whole reset value, and one that has not begun
// is left out. "2015-0" has one character of a month and becomes "2015-01", while "2015" stays.
// "2015-04-06 12:3" gets a full 00:00:00, while "2015-04-06" has no time to reset.
INSTANTIATE_TEST_SUITE_P(Parts, MasterModifiedEditTest,
                         ::testing::Values(EditCase{"MONTH", kStamp, "2015-01-06 12:34:56"},
                                           EditCase{"MONTH", "2015-0", "2015-01"}, EditCase{"MONTH", "2015", "2015"},
                                           EditCase{"MONTH", "", ""}, EditCase{"DAY", kStamp, "2015-04-01 12:34:56"},
                                           EditCase{"DAY", "2015-04-3", "2015-04-01"},
                                           EditCase{"DAY", "2015-04", "2015-04"}, EditCase{"DAY", "", ""},
                                           EditCase{"TIME", kStamp, "2015-04-06 00:00:00"},
                                           EditCase{"TIME", "2015-04-06 12:3", "2015-04-06 00:00:00"},
                                           EditCase{"TIME", "2015-04-06", "2015-04-06"}, EditCase{"TIME", "", ""}));

TEST_F(MasterModifiedTest, RunWritesTheTypedStampWhileTheCurtainIsClosed)
{
    MasterModified* page = openSetUpPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getChildByTag(MasterModified::kCurtainTag), nullptr);
    const std::string before = stampOnDisk();
    // If the file already held this stamp, the write could not be told from no write at all.
    ASSERT_NE(before, "2000-01-01 00:00:00");
    box(page, MasterModified::kEvolutionId)->setBoxString("2000-01-01 00:00:00");

    engine::ControlButton* run = button(page, MasterModified::kEvolutionId, " RUN ");
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(_touches.tap(run));
    engine::Node* curtain = page->getChildByTag(MasterModified::kCurtainTag);
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getLocalZOrder(), MasterModified::kCurtainZOrder);

    // Closing (0.5 s) and the pause after it: nothing is written yet.
    _driver.stepSeconds(page->getWaitingTime() - 0.1);
    EXPECT_EQ(stampOnDisk(), before);
    _driver.stepSeconds(0.2);
    EXPECT_EQ(stampOnDisk(), "2000-01-01 00:00:00");
    // RUN has to update the shared table as well as the file, or the two would disagree until the
    // next load.
    EXPECT_EQ(QOXStaticDataCollection::sharedInstance()->getEvoMaster()->getLastModified(), "2000-01-01 00:00:00");
    EXPECT_NE(page->getChildByTag(MasterModified::kCurtainTag), nullptr) << "the curtain opens after the write";
    _driver.stepSeconds(page->getWaitingTime());
    EXPECT_EQ(page->getChildByTag(MasterModified::kCurtainTag), nullptr);
}

TEST_F(MasterModifiedTest, RunOfAnUnknownRowDoesNothing)
{
    MasterModified* page = openSetUpPage();
    ASSERT_NE(page, nullptr);
    const std::string before = stampOnDisk();
    engine::RefPtr<engine::Node> stranger = engine::Node::create();
    // One past the last row id, 103, so no row matches.
    stranger->setTag(104);
    // The handler is called directly because the page has no button with this tag to tap.
    page->onRunning(stranger.get(), engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(page->getChildByTag(MasterModified::kCurtainTag), nullptr);
    // A write could be scheduled for later, so time is stepped before the file is read again.
    _driver.stepSeconds(2.0);
    EXPECT_EQ(stampOnDisk(), before);
}

} // namespace
