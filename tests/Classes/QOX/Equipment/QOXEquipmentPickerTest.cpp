/*
 * Drives the equipment picker on a simulated screen, from its layout to its rows, timer and taps.
 * The fixture fills a container with twelve records, and openPicker builds the page layer, finds
 * the picker in it and hands it an observer, the container and a list of ids before a frame runs.
 * The list mixes record ids with -1 entries that stand for spacer rows. Tests then read back row
 * heights, panels and countdown values, or tap a panel and look at what the page's observer heard.
 * Taps travel from panel to picker to observer, so the picker is the observer of its own panels.
 */
#include "Classes/QOX/PackWidgetStage.h"

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/CCBCustomLayerLoader.h"
#include "Core/Widget/QOXTableLayer.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentContainer.h"
#include "QOX/Equipment/QOXEquipmentIcon.h"
#include "QOX/Equipment/QOXEquipmentParamNode.h"
#include "QOX/Equipment/QOXEquipmentParamTableCell.h"
#include "QOX/Equipment/QOXEquipmentPicker.h"
#include "QOX/Equipment/QOXEquipmentPickerLoader.h"
#include "QOX/Equipment/QOXEquipmentPickerObserver.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitIcon.h"

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWearer = 100002;
// An entry with this id makes a spacer row: its panel is hidden and its height comes from the top
// or bottom extra height instead of the line height.
constexpr int kNone = -1;

// What the owned-equipment list hears, as "kind id" lines.
class ListPage : public QOXEquipmentPickerObserver {
public:
    // The three callbacks write different words, so the order of the lines in heard shows both
    // which control was tapped and which record came with it.
    void pickupEquipmentIcon(QOXEquipment* e) override { heard.push_back("icon " + idOf(e)); }
    void pickupEquipment(QOXEquipment* e) override { heard.push_back("equip " + idOf(e)); }
    void pickupEquippedUnit(QOXEquipment* e) override { heard.push_back("wearer " + idOf(e)); }
    // A null record is written as "null" instead of being read, so a callback without a record
    // shows up as a failed comparison, not as a crash.
    static std::string idOf(const QOXEquipment* e) { return e != nullptr ? std::to_string(e->getId()) : "null"; }
    std::vector<std::string> heard;
};

// The picker as a page places it from its layout, on the phone's portrait screen, over a
// container of twelve records (ids 0 to 11) of the pack's picture 7001; the odd ones are worn by
// a unit of the party.
class QOXEquipmentPickerTest : public PackWidgetStage {
protected:
    void SetUp() override
    {
        PackWidgetStage::SetUp();
        // Frame and design resolution are equal, so ShowAll scales by 1 and the sizes tests
        // expect, such as a width of 640, are the layout's own points.
        engine::Director::getInstance()->setFrameSize(engine::Size(640.0f, 960.0f));
        engine::Director::getInstance()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        engine::FileUtils::getInstance()->addSearchPath(DH_TEST_DATA_DIR "/");
        container = QOXEquipmentContainer::create();
        // The records have to exist before the loop looks them up: it reads ids 0 to 11 and writes
        // to each result without a null check.
        container->initEquipments(12);
        for (int id = 0; id < 12; ++id) {
            auto* e = dynamic_cast<QOXEquipment*>(container->getContentsById(id));
            e->getMaster().m_eq_id = 7001;
            e->getMaster().name = "Sword";
            // Ids 1, 3, 5, 7, 9 and 11 get a wearer and even ids get none. Tests lean on this: 4
            // serves as the unworn record and 9 as the worn one.
            if (id % 2 == 1) {
                e->getParameter().m_card_id = kWearer;
                e->getParameter().in_deck = 1;
            }
        }
    }
    void TearDown() override
    {
        container.reset();
        PackWidgetStage::TearDown();
    }

    // Returns null when the layout can't be built or holds no picker, so a test should assert the
    // result before using it. topExtra is the number of leading entries of ids that count as top
    // spacers: with {-1, 4, 9, -1} and 1, row 0 is the top spacer, rows 1 and 2 are records and
    // row 3 is the bottom spacer.
    QOXEquipmentPicker* openPicker(const std::vector<int>& ids, int topExtra)
    {
        // The layout names its classes, and this map ties such a name to the loader that builds
        // the node. The picker's loader goes in under the name the picker itself declares.
        const std::map<std::string, engine::NodeLoader*> loaders = {
            {"CCBCustomLayer", CCBCustomLayerLoader::create()},
            {QOXEquipmentPicker::kLoaderName, QOXEquipmentPickerLoader::create()},
        };
        CCBCustomLayer* layer =
            CCBCustomLayer::createFromCcbi("QOX/equipment_picker_page.ccbi", loaders, nullptr, engine::Size::ZERO);
        if (layer == nullptr) {
            return nullptr;
        }
        // The layer joins the scene before the picker is set up, because entering the stage is
        // what gives the picker its table layer.
        scene->addChild(layer);
        auto* picker = dynamic_cast<QOXEquipmentPicker*>(testsupport::findNode(
            layer, [](engine::Node* node) { return dynamic_cast<QOXEquipmentPicker*>(node) != nullptr; }));
        if (picker == nullptr) {
            return nullptr;
        }
        // Observer, container and ids come first, since update() draws the rows from them. Ids set
        // later need another update() and frame, as the tests below do.
        picker->setObserver(&page);
        picker->setContaier(container.get());
        picker->setDataIds(ids, topExtra);
        picker->update();
        driver.stepFrames(1);
        return picker;
    }
    // Gives null when the picker has no table layer, when the table has no cell for the row, or
    // when the cell is of another type.
    static QOXEquipmentParamTableCell* cellOf(QOXEquipmentPicker* picker, ssize_t row)
    {
        engine::TableView* table = picker->getTableLayer() ? picker->getTableLayer()->getTable() : nullptr;
        return table ? dynamic_cast<QOXEquipmentParamTableCell*>(table->cellAtIndex(row)) : nullptr;
    }
    // Asks the picker directly, in its role as the table's data source, so the result reflects the
    // ids it holds and not which cells happen to be drawn.
    static std::vector<float> heights(QOXEquipmentPicker* picker)
    {
        std::vector<float> found;
        for (ssize_t i = 0; i < picker->numberOfCellsInTableView(picker->getTableLayer()); ++i) {
            found.push_back(picker->tableCellSizeAtIndex(picker->getTableLayer(), i).height);
        }
        return found;
    }
    // A worn record flashes by showing the bottom text of its unit icon. A missing cell, panel,
    // icon or text also gives false, so a false alone doesn't prove that an icon is there.
    static bool flashing(const QOXEquipmentParamTableCell* cell)
    {
        const QOXUnitIcon* icon = cell != nullptr && cell->getParam() ? cell->getParam()->getUnitIcon() : nullptr;
        const engine::Node* text = icon != nullptr ? icon->getChildByTag(QOXUnitIcon::kTagBottomText) : nullptr;
        return text != nullptr && text->isVisible();
    }

    engine::RefPtr<QOXEquipmentContainer> container;
    ListPage page;
};

// Covers what the layout brings (the three heights, none of which is set here) and what entering
// adds: a table layer at the origin, 640 by 700, whose parent and observer are both the picker.
TEST_F(QOXEquipmentPickerTest, IsPlacedFromALayoutAndMakesItsTableLayerOnEntering)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 4, 9, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    QOXTableLayer* layer = picker->getTableLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), picker);
    EXPECT_EQ(layer->getObserver(), picker);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 700));
    EXPECT_EQ(picker->getLineHeight(), 150.0f);
    EXPECT_EQ(picker->getTopExtraLineHeight(), 10.0f);
    EXPECT_EQ(picker->getBottomExtraLineHeight(), 230.0f);

    // Entering again keeps the one table layer.
    engine::RefPtr<QOXEquipmentPicker> keep(picker);
    engine::Node* parent = picker->getParent();
    picker->removeFromParent();
    parent->addChild(picker);
    driver.stepFrames(1);
    EXPECT_EQ(picker->getTableLayer(), layer);
    // The pointer check above would still pass if a second table layer had been added beside the
    // first; the child count rules that out.
    EXPECT_EQ(picker->getChildrenCount(), 1u);
}

TEST_F(QOXEquipmentPickerTest, SpacerRowsAroundTheRecordsHaveTheirOwnHeightsAndNoPanel)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 4, 9, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    // Heights follow the position in the list: the first -1 is a top extra line of 10, the records
    // take 150 each, and the last -1 is the bottom line of 230.
    EXPECT_EQ(heights(picker), (std::vector<float>{10, 150, 150, 230}));
    EXPECT_EQ(picker->tableCellSizeAtIndex(picker->getTableLayer(), 1).width, 640.0f);
    // The scrolled content is the sum of the rows: 10 + 150 + 150 + 230 = 540.
    EXPECT_EQ(picker->getTableLayer()->getTable()->getContainer()->getContentSize().height, 540.0f);

    // Must match the ids given to openPicker, row for row.
    const int shownIds[] = {kNone, 4, 9, kNone};
    for (ssize_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        QOXEquipmentParamTableCell* cell = cellOf(picker, row);
        ASSERT_NE(cell, nullptr);
        QOXEquipmentParamNode* panel = cell->getParam();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getObserver(), picker);
        EXPECT_EQ(panel->getPosition(), engine::Vec2(320, 67));
        const bool record = shownIds[row] != kNone;
        // A spacer row has a cell and a panel like the others, but the panel is hidden. Code that
        // walks the cells can therefore count on a panel, not on a visible one.
        EXPECT_EQ(panel->isVisible(), record);
        if (record) {
            ASSERT_NE(panel->getEquipment(), nullptr);
            EXPECT_EQ(panel->getEquipment()->getId(), shownIds[row]);
        }
    }
}

TEST_F(QOXEquipmentPickerTest, AnEmptyListKeepsTheIdsShown)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 4, 9, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    // An empty list is ignored as a whole: the extra line count of 0 that comes with it is dropped
    // too, so the count stays 1 and still fits the ids kept.
    picker->setDataIds({}, 0);
    EXPECT_EQ(picker->getDataIds(), (std::vector<int>{kNone, 4, 9, kNone}));
    EXPECT_EQ(picker->getTopExtraLineCount(), 1);
    EXPECT_EQ(heights(picker), (std::vector<float>{10, 150, 150, 230}));

    // A list with entries does replace the old one. Three ids give three rows, and the record now
    // sits in row 1 with id 2.
    picker->setDataIds({kNone, 2, kNone}, 1);
    picker->update();
    driver.stepFrames(1);
    EXPECT_EQ(heights(picker), (std::vector<float>{10, 150, 230}));
    EXPECT_EQ(cellOf(picker, 1)->getParam()->getEquipment()->getId(), 2);
}

TEST_F(QOXEquipmentPickerTest, WithoutAContainerTheCellsStayAsTheyWereMade)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 4, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    // The first list was drawn with a container; taking it away must not break the next redraw.
    picker->setContaier(nullptr);
    picker->setDataIds({kNone, 5, 6, kNone}, 1);
    picker->update();
    driver.stepFrames(1);
    // Row 2 was the bottom spacer of the first list and stands for id 6 in the second. Its cell
    // and panel exist, but with no container to look the id up in, the panel holds no record.
    QOXEquipmentParamTableCell* cell = cellOf(picker, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getParam()->getEquipment(), nullptr);
}

TEST_F(QOXEquipmentPickerTest, TheWearersFlashTogetherWhenTheListRestsAndNewCellsRestartTheWait)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 1, 3, 4, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    // The first number is the time between checks, the second the time between flashes. Each check
    // takes one second off the countdown, and when it runs out the wearers flash and it starts
    // again at 3.
    picker->startObservationOfIconAnimationState(1.0f, 3.0f);
    EXPECT_FLOAT_EQ(picker->getIconAnimationUpdateInterval(), 3.0f);
    // The rows were drawn before the timer had an interval: the first check flashes at once.
    driver.stepSeconds(1.05);
    EXPECT_TRUE(flashing(cellOf(picker, 1)));
    EXPECT_TRUE(flashing(cellOf(picker, 2)));
    // Row 3 holds record 4, which nobody wears, so it has nothing to flash.
    EXPECT_FALSE(flashing(cellOf(picker, 3)));
    EXPECT_FLOAT_EQ(picker->getTimeToNextIconAnimation(), 3.0f);
    driver.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(picker->getTimeToNextIconAnimation(), 2.0f);

    // Drawing the rows again (a new cell each) restarts the three seconds.
    picker->update();
    EXPECT_FLOAT_EQ(picker->getTimeToNextIconAnimation(), 3.0f);
    // The checks come a second apart from the first: two pass before the third flashes.
    driver.stepSeconds(2.5);
    EXPECT_FLOAT_EQ(picker->getTimeToNextIconAnimation(), 1.0f);
    EXPECT_FALSE(flashing(cellOf(picker, 1)));
    // The checks fall at about 1, 2, 3, 4 and 5 seconds. The redraw came at 2.05 and the last step
    // ended at 4.55, so the countdown went 3, 2, 1; this step reaches 5.15 and takes in the check
    // that flashes.
    driver.stepSeconds(0.6);
    EXPECT_TRUE(flashing(cellOf(picker, 1)));
    EXPECT_FLOAT_EQ(picker->getTimeToNextIconAnimation(), 3.0f);

    // Off the stage the timer stops.
    picker->getParent()->removeFromParent();
    EXPECT_FALSE(engine::Director::getInstance()->getScheduler()->isScheduled(
        ENGINE_SCHEDULE_SELECTOR(QOXEquipmentPicker::observeUnitIconAnimationState), picker));
}

TEST_F(QOXEquipmentPickerTest, APanelsTapsReachThePagesObserverWithTheRowsRecord)
{
    QOXEquipmentPicker* picker = openPicker({kNone, 4, 9, kNone}, 1);
    ASSERT_NE(picker, nullptr);
    // Row 1 is record 4, without a wearer, and row 2 is record 9, with one. The wearer's icon is
    // tapped on the worn row, the other two controls on the unworn one.
    QOXEquipmentParamNode* unworn = cellOf(picker, 1)->getParam();
    QOXEquipmentParamNode* worn = cellOf(picker, 2)->getParam();
    ASSERT_NE(unworn->getOrCreateEquipmentIcon(), nullptr);
    ASSERT_NE(unworn->getEqButton(), nullptr);
    EXPECT_TRUE(fingers.tap(unworn->getOrCreateEquipmentIcon()));
    EXPECT_TRUE(fingers.tap(unworn->getEqButton()));
    EXPECT_TRUE(fingers.tap(worn->getUnitIcon()));
    EXPECT_EQ(page.heard, (std::vector<std::string>{"icon 4", "equip 4", "wearer 9"}));

    // Without an observer the taps go nowhere.
    picker->setObserver(nullptr);
    // These are the calls a panel makes on the picker. Calling them directly tests the picker's
    // own null check without depending on touches, and the three lines heard before must stay
    // three.
    picker->tappedEquipmentIcon(worn->getEquipment());
    picker->tappedEquipmentButton(worn->getEquipment());
    picker->tappedUnitIcon(worn->getEquipment());
    EXPECT_EQ(page.heard.size(), 3u);
}

} // namespace
