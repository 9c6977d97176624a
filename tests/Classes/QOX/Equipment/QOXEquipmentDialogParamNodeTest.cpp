/*
 * Checks the panel that shows one piece of equipment with its stats and an optional change button.
 * Records go in through update and are read back from labels, sprites and visibility. Button
 * presses come out through an observer that the fixture owns and hands to the panel when it is
 * placed in the scene. Several tests reuse one panel for a series of records, so each update must
 * also undo what the one before it showed.
 */
#include "QOX/Equipment/QOXEquipmentDialogParamNode.h"

#include "Classes/QOX/Equipment/EquipmentPanelRecords.h"
#include "Classes/QOX/PackWidgetStage.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNodeObserver.h"

#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using equipmentpanels::makeEquipment;
using equipmentpanels::Record;
using equipmentpanels::shows;

namespace {

class RecordingObserver : public QOXEquipmentDialogParamNodeObserver {
public:
    // Every call is kept, null included, so a test can tell a press reporting no record from no
    // report at all.
    void tappedChangeButton(QOXEquipment* equipment) override { changes.push_back(equipment); }
    std::vector<QOXEquipment*> changes;
};

} // namespace

class QOXEquipmentDialogParamNodeTest : public PackWidgetStage {
protected:
    QOXEquipmentDialogParamNode* showPanel()
    {
        return equipmentpanels::placeInRow(QOXEquipmentDialogParamNode::createFromCcbi(), &observer, scene, driver);
    }

    RecordingObserver observer;
};

TEST_F(QOXEquipmentDialogParamNodeTest, TheLayoutBindsEveryMember)
{
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXEquipmentDialogParamNode* panel = showPanel();
    // The file reads without a word: every member, picture and selector is found.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    ASSERT_NE(panel, nullptr);
    // Lists of sprites and labels are walked with non-fatal checks, so one run names every member
    // the layout failed to bind.
    for (engine::Sprite* sprite : {panel->getEqIcon(), panel->getEqMark(), panel->getShortBar(), panel->getLongBar()}) {
        EXPECT_NE(sprite, nullptr);
    }
    for (engine::Label* label :
         {panel->getEqName(), panel->getHp(), panel->getAtk(), panel->getDef(), panel->getRe(), panel->getSpd()}) {
        EXPECT_NE(label, nullptr);
    }
    EXPECT_NE(panel->getChangeButton(), nullptr);
}

TEST_F(QOXEquipmentDialogParamNodeTest, ARecordShowsItsPictureAtTheLayoutsScaleItsNameWithLevelAndItsStats)
{
    QOXEquipmentDialogParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // Read before the first update, so it is the layout's own scale. Later pictures must fit it
    // and not reset it.
    const float scale = panel->getEqIcon()->getScale();
    // Level 0 shows the bare name, while level 3 adds "+3" to it. The level is also used as the
    // fifth stat, so the speed label has to change with each record while the other four stay at
    // 10 to 40.
    const struct {
        int level;
        int picture;
        const char* name;
    } cases[] = {{0, 7001, "Sword"}, {3, 7002, "Sword+3"}, {12, 7001, "Sword+12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Record record;
        record.level = c.level;
        record.picture = c.picture;
        record.stats[4] = c.level;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->getEquipment(), equipment.get());
        EXPECT_TRUE(shows(panel->getEqIcon(), equipmentpanels::equipmentPicture(c.picture)));
        EXPECT_EQ(panel->getEqIcon()->getScale(), scale);
        EXPECT_EQ(panel->getEqName()->getString(), c.name);
        EXPECT_EQ(panel->getHp()->getString(), "10");
        EXPECT_EQ(panel->getAtk()->getString(), "20");
        EXPECT_EQ(panel->getDef()->getString(), "30");
        EXPECT_EQ(panel->getRe()->getString(), "40");
        EXPECT_EQ(panel->getSpd()->getString(), std::to_string(c.level));
    }
}

TEST_F(QOXEquipmentDialogParamNodeTest, TheMarkOfTheCategoryShowsOnlyForEquipmentMadeForOtherUnits)
{
    QOXEquipmentDialogParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // Only status 2 shows the mark, and the category then picks the picture: category 3 gives
    // dedicated3_.png. A shown mark is followed by two hidden ones and then a shown one, so the
    // mark must be switched both off and on again.
    const struct {
        int status;
        int category;
        bool shown;
    } cases[] = {{2, 2, true}, {1, 2, false}, {0, 1, false}, {2, 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + "/" + std::to_string(c.category));
        Record record;
        record.category = c.category;
        record.dedicatedTo = {100002};
        record.dedicatedStatus = c.status;
        auto equipment = makeEquipment(record);
        panel->update(equipment.get());
        EXPECT_EQ(panel->getEqMark()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_TRUE(shows(panel->getEqMark(),
                              "phtml/img/qox/equipment/dedicated" + std::to_string(c.category) + "_.png"));
        }
    }
}

TEST_F(QOXEquipmentDialogParamNodeTest, TheChangeButtonAndItsShortBarOrTheLongBarAlone)
{
    QOXEquipmentDialogParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    // The button and the short bar appear together, and the long bar takes their place when they
    // are hidden. The last false checks that the panel can go back after the button was shown.
    for (bool visible : {false, true, false}) {
        SCOPED_TRACE(visible);
        panel->setChangeButtonVisible(visible);
        EXPECT_EQ(panel->getShortBar()->isVisible(), visible);
        EXPECT_EQ(panel->getLongBar()->isVisible(), !visible);
        EXPECT_EQ(panel->getChangeButton()->isVisible(), visible);
        EXPECT_EQ(panel->getChangeButton()->isEnabled(), visible);
    }
}

TEST_F(QOXEquipmentDialogParamNodeTest, AChangePressReportsTheRecordShownAndANullRecordHidesThePanel)
{
    QOXEquipmentDialogParamNode* panel = showPanel();
    ASSERT_NE(panel, nullptr);
    Record record;
    auto equipment = makeEquipment(record);
    panel->update(equipment.get());
    panel->setChangeButtonVisible(true);
    // A frame passes before the tap so that the visibility just set is in effect when the finger
    // lands.
    driver.stepFrames(1);
    ASSERT_TRUE(fingers.tap(panel->getChangeButton()));
    driver.stepFrames(1);
    ASSERT_EQ(observer.changes, std::vector<QOXEquipment*>{equipment.get()});

    // A hidden button takes no press.
    panel->setChangeButtonVisible(false);
    driver.stepFrames(1);
    // The result of the tap is left unchecked on purpose of the count below: what matters is that
    // the observer hears nothing more.
    fingers.tap(panel->getChangeButton());
    driver.stepFrames(1);
    EXPECT_EQ(observer.changes.size(), 1u);

    panel->update(nullptr);
    EXPECT_FALSE(panel->isVisible());
    // The action is called directly because the hidden panel offers nothing to tap. It still
    // reports, and passes null since the last update cleared the record, so an observer must be
    // ready for a null record.
    panel->actionOfChangeButton(nullptr, 0);
    EXPECT_EQ(observer.changes, (std::vector<QOXEquipment*>{equipment.get(), nullptr}));
    // With no observer set, the action must return without calling anyone, and the count stays at
    // 2.
    panel->setObserver(nullptr);
    panel->actionOfChangeButton(nullptr, 0);
    EXPECT_EQ(observer.changes.size(), 2u);
}
