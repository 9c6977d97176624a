#pragma once

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerTableCell.h"
#include "Debug/TestBattleEditBox.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

class QOXTestMotionPlayerHelpObserver;

// Every character of the debug master, one row per id in ascending order. A touched row shows that
// character; "Set" shows the character whose id is typed in the field, "Jump" scrolls the list to
// it. Entering reads the master once and selects the first row. Built in code.
class QOXTestMotionPlayerHelp : public engine::Layer,
                                public engine::TableViewDataSource,
                                public engine::TableViewDelegate,
                                public engine::EditBoxDelegate {
public:
    static constexpr int kBackgroundTag = 123;
    static constexpr int kSetButtonTag = 1000;
    static constexpr int kJumpButtonTag = 1001;
    static constexpr int kTableTag = 1002;
    static constexpr float kRowHeight = 100.0f;
    static constexpr float kJumpSeconds = 0.5f;

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerHelp)

    QOXTestMotionPlayerHelp() = default;
    ~QOXTestMotionPlayerHelp() override;

    // Made and sized 640 x 400; null when it cannot be made.
    static QOXTestMotionPlayerHelp* createFromCcbi();

    // The white backing.
    bool init() override;
    // On the first entry reads the master, lays out the list, the field and the buttons and
    // selects the first row; on every entry claims touches on the panel.
    void onEnter() override;
    void onExit() override;

    // Not retained.
    void setObserver(QOXTestMotionPlayerHelpObserver* observer) { _observer = observer; }
    QOXTestMotionPlayerHelpObserver* getObserver() const { return _observer; }

    void setupUnitData();
    void setupIDListDisp(const engine::Size& size);
    // The master read again (after a data update) and the list refilled from it; the selection
    // stays on its position, brought back into the list.
    void reloadUnitData();

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    virtual std::vector<int> getUnitIds() const { return _unitIds; }

    // The position of the first listed id not below the given one; the count when all are below.
    int getApproximateUnitId(int id) const;
    // Scrolls the list over half a second to the row of the id or the next listed above it.
    void jump(int id);
    // "Set" and "Jump".
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);

    const std::map<int, DispUnitData>& getUnitData() const { return _unitData; }
    int getSelectedIndex() const { return _selectedIndex; }
    TestBattleEditBox* getEditBox() const { return _editBox.get(); }
    engine::TableView* getTableView() const;

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerHelp"; }

private:
    // The record of the listed id at the position; null outside the list or without a record.
    const DispUnitData* dataAt(ssize_t index) const;
    // What a touch on the row does, also for a row out of sight: shows the character and moves the
    // selected look; nothing for a position without a record.
    void selectRow(engine::TableView* table, int index);

    QOXTestMotionPlayerHelpObserver* _observer = nullptr;
    std::vector<int> _unitIds;
    std::map<int, DispUnitData> _unitData;
    int _selectedIndex = 0;
    engine::RefPtr<TestBattleEditBox> _editBox;
};
