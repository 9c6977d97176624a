/*
 * Shows the equipment change dialog in a modal layer and follows a choice from the data to the
 * observer. update(unit, equipment) fills one panel with the picked record and up to two with what
 * the unit wears; a press on one of those two goes from the panel to the dialog, which reports the
 * unit and that panel's equipment. The tests call show() first, which also connects the observer,
 * then compare the records kept in _worn with what the panels and the observer hold.
 */
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Classes/QOX/Equipment/EquipmentPanelRecords.h"
#include "QOX/Equipment/QOXEquipmentChangeDialogObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/ControlButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using equipmentpanels::makeEquipment;
using equipmentpanels::Record;

namespace {

// Writes down what it hears; of the unit, what it still reads from it at that moment.
class RecordingObserver : public QOXEquipmentChangeDialogObserver {
public:
    struct Change {
        QOXUnit* unit;
        int unitId;
        QOXEquipment* equipment;
        // Compares the two pointers and the id, so equality means the very same objects and not
        // merely records with equal contents.
        bool operator==(const Change&) const = default;
    };

    void changeEquipment(QOXUnit* unit, QOXEquipment* equipment) override
    {
        // Reading the id inside the callback needs a unit that is still alive at that moment; -1
        // marks a call without a unit.
        changes.push_back({unit, unit != nullptr ? unit->getId() : -1, equipment});
    }
    void selectedClose(QOXEquipmentChangeDialog* dialog) override { closes.push_back(dialog); }

    std::vector<Change> changes;
    std::vector<QOXEquipmentChangeDialog*> closes;
};

} // namespace

class QOXEquipmentChangeDialogTest : public MenuDialogTestFixture {
protected:
    // The dialog in a real close-on-tap modal layer of the menu scene, as the equipment page shows it.
    QOXEquipmentChangeDialog* show()
    {
        QOXEquipmentChangeDialog* dialog = QOXEquipmentChangeDialog::createFromCcbi();
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->setObserver(&_observer);
        _modal = showInModal(dialog);
        // Null covers both a layout that did not load and a modal layer that did not open, so one
        // check in the test is enough.
        return _modal != nullptr ? dialog : nullptr;
    }

    // A unit wearing one record in each of the slots named.
    engine::RefPtr<QOXUnit> unitWearing(const std::vector<int>& slots)
    {
        engine::RefPtr<QOXUnit> unit(QOXUnit::create(42));
        for (int slot : slots) {
            Record record;
            // Slot 2 gives id 102, category 2 and the name "Slot 2", so each worn record can be
            // told from the others and from the picked one, which has id 7.
            record.id = 100 + slot;
            record.category = slot;
            record.name = "Slot " + std::to_string(slot);
            auto equipment = makeEquipment(record);
            unit->setEquipmentByCategory(equipment.get(), slot);
            // A plain pointer that owns nothing. The local reference ends with this round of the
            // loop and the record then lives through the unit, so the entry is good only while
            // something holds the unit.
            _worn[slot] = equipment.get();
        }
        return unit;
    }

    engine::RefPtr<QOXEquipment> newRecord()
    {
        Record record;
        record.id = 7;
        record.name = "New";
        return makeEquipment(record);
    }

    // Finds the button by its title, since the dialog is not asked for it by a getter here; null
    // when no button below the dialog is titled "Close".
    static engine::ControlButton* closeButton(QOXEquipmentChangeDialog* dialog)
    {
        return dynamic_cast<engine::ControlButton*>(testsupport::findNode(dialog, [](engine::Node* node) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            return button != nullptr && button->getTitleForState(engine::Control::State::NORMAL) == "Close";
        }));
    }

    RecordingObserver _observer;
    ModalCloseInTapLayer* _modal = nullptr;
    // Indexed directly by slot number 1 to 3, which leaves entry 0 unused. A later unitWearing()
    // overwrites only the slots it fills, so entries of an earlier unit can remain and must not be
    // read.
    QOXEquipment* _worn[4] = {};
};

TEST_F(QOXEquipmentChangeDialogTest, TheLayoutBindsTheWindowAndThreePanels)
{
    // The capture has to exist before show(), because a member or picture that cannot be bound is
    // reported while the layout is being read.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXEquipmentChangeDialog* dialog = show();
    // The file reads without a word: every member, picture and selector is found.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(dialog->getBg(), nullptr);
    ASSERT_NE(dialog->getAfterEqParam(), nullptr);
    ASSERT_NE(dialog->getBeforeEqParam1(), nullptr);
    ASSERT_NE(dialog->getBeforeEqParam2(), nullptr);
    // The three panels have to be different objects; if two members were bound to one panel,
    // filling the second would overwrite the first.
    EXPECT_NE(dialog->getAfterEqParam(), dialog->getBeforeEqParam1());
    EXPECT_NE(dialog->getBeforeEqParam1(), dialog->getBeforeEqParam2());
    // Each panel binds its own members.
    for (QOXEquipmentDialogParamNode* panel :
         {dialog->getAfterEqParam(), dialog->getBeforeEqParam1(), dialog->getBeforeEqParam2()}) {
        EXPECT_NE(panel->getEqName(), nullptr);
        EXPECT_NE(panel->getChangeButton(), nullptr);
    }
    EXPECT_NE(closeButton(dialog), nullptr);
}

TEST_F(QOXEquipmentChangeDialogTest, TheFirstTwoFilledSlotsInSlotOrderAreOffered)
{
    // A 0 stands for a panel that stays hidden. With slots {1, 2, 3} the third is not offered, and
    // {3, 1} is offered as 1 then 3, because slot order counts and not the order in which the
    // records were put on.
    const struct {
        std::vector<int> slots;
        int first;
        int second;
    } cases[] = {{{3}, 3, 0}, {{1, 2, 3}, 1, 2}, {{}, 0, 0}, {{2, 3}, 2, 3}, {{3, 1}, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.slots));
        // A new dialog for each case, so nothing shown or hidden by the case before can carry
        // over.
        QOXEquipmentChangeDialog* dialog = show();
        ASSERT_NE(dialog, nullptr);
        engine::RefPtr<QOXUnit> unit = unitWearing(c.slots);
        engine::RefPtr<QOXEquipment> picked = newRecord();
        dialog->update(unit.get(), picked.get());
        EXPECT_EQ(dialog->getUnit(), unit.get());
        EXPECT_EQ(dialog->getAfterEqParam()->getEquipment(), picked.get());
        EXPECT_TRUE(dialog->getAfterEqParam()->isVisible());
        QOXEquipmentDialogParamNode* panels[] = {dialog->getBeforeEqParam1(), dialog->getBeforeEqParam2()};
        const int expected[] = {c.first, c.second};
        for (int at = 0; at < 2; ++at) {
            SCOPED_TRACE(at);
            EXPECT_EQ(panels[at]->isVisible(), expected[at] != 0);
            // A hidden panel must hold no equipment either, so that it has no record left to
            // report.
            EXPECT_EQ(panels[at]->getEquipment(), expected[at] != 0 ? _worn[expected[at]] : nullptr);
        }
    }
}

TEST_F(QOXEquipmentChangeDialogTest, OnlyTheCurrentPanelsOfferAChangeAndTheSecondOnesPressNamesItsEquipment)
{
    QOXEquipmentChangeDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<QOXUnit> unit = unitWearing({1, 2, 3});
    engine::RefPtr<QOXEquipment> picked = newRecord();
    dialog->update(unit.get(), picked.get());
    _driver.stepFrames(1);

    QOXEquipmentDialogParamNode* after = dialog->getAfterEqParam();
    // The picked record is what the unit would change to, so its panel has no button, shows the
    // long bar in place of the short one and does not report to the dialog.
    EXPECT_FALSE(after->getChangeButton()->isVisible());
    EXPECT_TRUE(after->getLongBar()->isVisible());
    EXPECT_FALSE(after->getShortBar()->isVisible());
    for (QOXEquipmentDialogParamNode* panel : {dialog->getBeforeEqParam1(), dialog->getBeforeEqParam2()}) {
        EXPECT_TRUE(panel->getChangeButton()->isVisible());
        EXPECT_EQ(panel->getObserver(), dialog);
    }
    EXPECT_NE(after->getObserver(), dialog);

    // The second panel is pressed first. A dialog that always named the first panel's equipment
    // would pass with a single press on that panel, but it cannot produce slot 2 followed by slot
    // 1.
    ASSERT_TRUE(_touch.tap(dialog->getBeforeEqParam2()->getChangeButton()));
    _driver.stepFrames(1);
    ASSERT_TRUE(_touch.tap(dialog->getBeforeEqParam1()->getChangeButton()));
    _driver.stepFrames(1);
    const std::vector<RecordingObserver::Change> expected = {{unit.get(), 42, _worn[2]}, {unit.get(), 42, _worn[1]}};
    EXPECT_EQ(_observer.changes, expected);
    // A change press does not count as a request to close; that is reported only by the close
    // button, pressed next.
    EXPECT_TRUE(_observer.closes.empty());

    ASSERT_TRUE(_touch.tap(closeButton(dialog)));
    _driver.stepFrames(1);
    EXPECT_EQ(_observer.closes, std::vector<QOXEquipmentChangeDialog*>{dialog});
}

TEST_F(QOXEquipmentChangeDialogTest, TheDialogHoldsItsUnitAfterTheLastOutsideReferenceGoes)
{
    QOXEquipmentChangeDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    QOXEquipment* worn = nullptr;
    {
        engine::RefPtr<QOXUnit> unit = unitWearing({2});
        engine::RefPtr<QOXEquipment> picked = newRecord();
        worn = _worn[2];
        dialog->update(unit.get(), picked.get());
        // The page's list is rebuilt by a reply while the dialog is up: its units go.
    }
    // Objects made by create() can still be held by the pool. Emptying it removes that last
    // outside hold, so the count of 1 below can only be the dialog's own reference.
    engine::AutoreleasePool::getInstance().clear();
    _driver.stepFrames(2);
    ASSERT_NE(dialog->getUnit(), nullptr);
    EXPECT_EQ(dialog->getUnit()->getReferenceCount(), 1u);
    // The record outlives the block as well, because the unit held by the dialog keeps it; this is
    // what makes the plain pointer in worn still usable.
    EXPECT_EQ(dialog->getUnit()->getEquipmentByCategory(2), worn);

    ASSERT_TRUE(_touch.tap(dialog->getBeforeEqParam1()->getChangeButton()));
    _driver.stepFrames(1);
    ASSERT_EQ(_observer.changes.size(), 1u);
    EXPECT_EQ(_observer.changes[0].unitId, 42);
    EXPECT_EQ(_observer.changes[0].equipment, worn);

    // Another unit lets go of the one before.
    engine::RefPtr<QOXUnit> next(QOXUnit::create(43));
    // The new unit replaces the old one even though no equipment comes with it.
    dialog->update(next.get(), nullptr);
    EXPECT_EQ(dialog->getUnit(), next.get());
}

TEST_F(QOXEquipmentChangeDialogTest, ANullUnitOrEquipmentChangesNoPanel)
{
    QOXEquipmentChangeDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<QOXUnit> unit = unitWearing({1});
    engine::RefPtr<QOXEquipment> picked = newRecord();
    dialog->update(nullptr, picked.get());
    EXPECT_EQ(dialog->getUnit(), nullptr);
    // The unit is stored whatever the other argument is, but the panels are filled only when both
    // are given. So getUnit() answers with the new unit while the panels remain empty.
    dialog->update(unit.get(), nullptr);
    EXPECT_EQ(dialog->getUnit(), unit.get());
    EXPECT_EQ(dialog->getAfterEqParam()->getEquipment(), nullptr);
    EXPECT_EQ(dialog->getBeforeEqParam1()->getEquipment(), nullptr);

    // Without an observer the buttons do nothing.
    dialog->setObserver(nullptr);
    // The handlers are called directly, without a touch, so the missing observer is the only thing
    // that can keep the two lists empty.
    dialog->tappedChangeButton(_worn[1]);
    dialog->actionOfCloseButton(nullptr, 0);
    EXPECT_TRUE(_observer.changes.empty());
    EXPECT_TRUE(_observer.closes.empty());
}

TEST_F(QOXEquipmentChangeDialogTest, TouchesOnTheWindowAreClaimedAndATapOutsideClosesTheModalLayer)
{
    QOXEquipmentChangeDialog* dialog = show();
    ASSERT_NE(dialog, nullptr);
    engine::RefPtr<QOXUnit> unit = unitWearing({1, 2});
    engine::RefPtr<QOXEquipment> picked = newRecord();
    dialog->update(unit.get(), picked.get());
    _driver.stepFrames(1);
    engine::Scale9Sprite* window = dialog->getBg();
    ASSERT_NE(window, nullptr);
    // The box is measured in the space of the window's parent, which is why the points below are
    // converted through the parent and not through the window itself.
    const engine::Rect box = window->getBoundingBox();
    engine::Node* space = window->getParent();
    // Two opposite corners, 5 units inside the edge, and the middle: the window has to claim
    // touches over its whole area and not just on its buttons.
    for (const engine::Vec2& inside : {engine::Vec2(box.getMinX() + 5, box.getMinY() + 5),
                                       engine::Vec2(box.getMaxX() - 5, box.getMaxY() - 5),
                                       engine::Vec2(box.getMidX(), box.getMidY())}) {
        _touch.tap(space->convertToWorldSpace(inside));
        _driver.stepFrames(1);
        EXPECT_EQ(shownModal(), _modal) << inside.x << "," << inside.y;
    }
    EXPECT_TRUE(_observer.changes.empty());

    // A point 20 units above the top edge misses the window, so the tap reaches the modal layer
    // behind it.
    _touch.tap(space->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMaxY() + 20)));
    _driver.stepFrames(1);
    EXPECT_EQ(shownModal(), nullptr);
    // The layer closes by itself and the observer is not told, so code that waits for
    // selectedClose() hears of the close button but not of a tap outside.
    EXPECT_TRUE(_observer.closes.empty());
}
