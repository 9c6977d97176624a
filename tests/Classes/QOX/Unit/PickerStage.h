#pragma once

#include "Classes/QOX/PackWidgetStage.h"

#include "Core/Widget/QOXIconList.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/TableView.h"
#include "support/AudioRecording.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A page behind a unit picker that writes down what it hears: each tap with the picker's mode and
// the unit's lock at that moment, each long tap, each filled row and each mode report.
class PickerPage : public QOXUnitPickerObserver {
public:
    struct Pick {
        int unitId = 0;
        int mode = 0;
        bool locked = false;
        bool lockMarkShown = false;
    };

    void pickupUnit(QOXUnit* unit, QOXUnitIcon* icon, QOXUnitPicker* picker) override
    {
        const engine::Node* mark = icon->getChildByTag(QOXUnitIcon::kTagLockMark);
        picks.push_back({unit->getId(), picker->getModeType(), unit->isLocked(), mark != nullptr && mark->isVisible()});
    }
    void pickupUnitWithLongTapped(QOXUnit* unit, QOXUnitIcon* /*icon*/, QOXUnitPicker* picker) override
    {
        longPicks.push_back({unit->getId(), picker->getModeType(), unit->isLocked(), false});
    }
    void updateUnitIconTableCell(QOXUnitIconTableCell* cell) override { filledCells.push_back(cell); }
    void updateModeType(int mode) override { modes.push_back(mode); }
    int getSortType() override { return sortType; }

    int sortType = 4;
    std::vector<Pick> picks;
    std::vector<Pick> longPicks;
    std::vector<QOXUnitIconTableCell*> filledCells;
    std::vector<int> modes;
};

// The pack's widget stage (the pickers' layouts and pictures) on the phone's portrait screen, with
// sounds recorded and a unit container of owned units 0 .. n - 1 as a unit page's data source
// holds them.
class PickerStage : public PackWidgetStage {
protected:
    using Rows = std::vector<std::vector<int>>;

    void SetUp() override
    {
        PackWidgetStage::SetUp();
        // The phone's portrait screen the pickers' layouts are drawn for.
        engine::Director::getInstance()->setFrameSize(engine::Size(640.0f, 960.0f));
        engine::Director::getInstance()->setDesignResolutionSize(640.0f, 960.0f, engine::ResolutionPolicy::ShowAll);
        audio = testsupport::recordAudio();
        container = QOXUnitContainer::create();
    }
    void TearDown() override
    {
        container.reset();
        testsupport::stopRecordingAudio();
        PackWidgetStage::TearDown();
    }

    // `count` owned units of ids 0 .. count - 1, unlocked, showing the pack's unit picture.
    void fillUnits(int count)
    {
        auto* replies = engine::Array::create();
        for (int i = 0; i < count; ++i) {
            replies->addObject(engine::Dictionary::create());
        }
        container->initUnitsWithParameter(replies);
        for (int i = 0; i < count; ++i) {
            QOXUnit* unit = container->getUnitById(i);
            unit->getMaster().m_card_id = 100002;
            unit->getParameter().has = 1;
            unit->getParameter().lock = 0;
        }
    }
    // The ids in rows of five with a spacer row before and after, as the unit-list pages make them.
    static Rows pageRows(int count)
    {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(i);
        }
        Rows rows;
        QOXUnitContainer::collectUnitIdsByCount(rows, ids, 5, 1, 1);
        return rows;
    }
    // Sets a picker up on the stage as a page does after its list reply.
    template <typename Picker> Picker* show(Picker* picker, const Rows& rows, int topExtraRows)
    {
        if (picker == nullptr) {
            return nullptr;
        }
        scene->addChild(picker);
        picker->setObserver(&page);
        picker->setUnitContainer(container.get());
        picker->setDataIds(rows, topExtraRows);
        picker->update();
        driver.stepFrames(1);
        return picker;
    }
    // The row's cell while the row is in view.
    static QOXUnitIconTableCell* cellOf(QOXUnitPicker* picker, ssize_t row)
    {
        engine::TableView* table = picker->getIconList() ? picker->getIconList()->getTable() : nullptr;
        return table ? dynamic_cast<QOXUnitIconTableCell*>(table->cellAtIndex(row)) : nullptr;
    }
    static QOXUnitIcon* iconOf(QOXUnitIconTableCell* cell, std::size_t place)
    {
        return cell && cell->getIcons() && place < cell->getIcons()->count()
                   ? dynamic_cast<QOXUnitIcon*>(cell->getIcons()->getObjectAtIndex(place))
                   : nullptr;
    }
    // The tags of the menu's items that look chosen, in child order.
    static std::vector<int> litTags(const engine::Node* menu)
    {
        std::vector<int> tags;
        if (menu == nullptr) {
            return tags;
        }
        for (const engine::Node* child : menu->getChildren()) {
            auto* item = dynamic_cast<const engine::MenuItem*>(child);
            if (item != nullptr && item->isSelected()) {
                tags.push_back(item->getTag());
            }
        }
        return tags;
    }
    static engine::MenuItem* itemOf(const engine::Node* menu, int tag)
    {
        return menu != nullptr ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
    }
    // Where a finger lands on the middle of a node that has a parent.
    static engine::Vec2 middleOnScreen(const engine::Node* node)
    {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    }
    int clicks() const { return testsupport::audioCallCount(audio, "playEffect", "sounds/web/se/dec.mp3"); }

    engine::NullAudioBackend* audio = nullptr;
    engine::RefPtr<QOXUnitContainer> container;
    PickerPage page;
};
