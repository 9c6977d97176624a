#pragma once

#include "Connection/ConnectableLayer.h"
#include "Debug/BattleExt/TestCommandPickerObjective.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

#include <string>
#include <sys/types.h>
#include <vector>

class CharacterCommand;
class TestCommandInfo;
class HttpConnector;
class KWJSON;
class TestBattleEditBox;

namespace engine {
class Dictionary;
class EditBox;
class EventListenerTouchOneByOne;
class Node;
class ScrollView;
class TableView;
class TableViewCell;
} // namespace engine

// The command test's list of every command of the battle's command master, in place of the party
// panel: a tapped row gives its command to every test character. Only commands whose effect file
// exists can be chosen. The header finds a command by id (Set chooses it, Jump scrolls to it) and
// Update fetches a fresh master from the game server, after which the owner rebuilds the picker.
class TestCommandPicker : public ConnectableLayer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public engine::EditBoxDelegate {
public:
    static constexpr int kTag = 10000;

    static constexpr int kBackgroundTag = 123;
    static constexpr int kSetButtonTag = 1000;
    static constexpr int kJumpButtonTag = 1001;
    static constexpr int kUpdateButtonTag = 1002;
    static constexpr int kTableTag = 1003;

    static constexpr float kRowHeight = 100.0f;
    static constexpr float kScrollSeconds = 0.5f;
    // Ids the list shows: 1 to kLastListedId, and kFirstHighId onward.
    static constexpr int kLastListedId = 1000;
    static constexpr int kFirstHighId = 10000;

    static constexpr const char* kUpdatePath = "battle/out_datalist/2";
    static constexpr const char* kUpdateTag = "command_master";
    static constexpr const char* kBoxTitle = "command id";

    ENGINE_CREATE_FUNC(TestCommandPicker)
    // Out of line: the members' classes are only declared here.
    TestCommandPicker();
    ~TestCommandPicker() override;

    // The connectable layer's init, the list from the battle's command master and the background.
    bool init() override;
    // Starts claiming the touches that land on the picker, so none reaches the battle below.
    void onEnter() override;
    void onExit() override;

    // Not owned.
    void setObserver(TestCommandPickerObjective* observer) { _observer = observer; }
    TestCommandPickerObjective* getObserver() const { return _observer; }

    // Lays out the list and its header for the size and selects the first row.
    virtual void setupTableView(const engine::Size& size);
    // An animated scroll of the list; nothing without the list.
    virtual void setTableContentOffset(const engine::Vec2& offset);
    // The list's scroll offset, (0, 0) without the list.
    virtual engine::Vec2 getTableContentOffset() const;

    // ---- the list ------------------------------------------------------------------------------
    // The listed ids of the battle's command master, ascending.
    std::vector<int> createCommandIDs() const;
    void setupCommandIDs();
    // One row source per listed id that has a master record, its effect file looked up.
    void setupDataSources();
    void validateDataSources();
    std::vector<int> getCommandIDs() const { return _commandIDs; }
    const std::vector<engine::RefPtr<TestCommandInfo>>& getDataSources() const { return _dataSources; }
    TestCommandInfo* getInfoByID(int id) const;
    CharacterCommand* getCommandByID(int id) const;
    // The row of the id, or -1.
    ssize_t getCellIndexByCommandID(int id) const;
    // The row of the id, else the first row of a larger id, else the last row (0 for no rows).
    ssize_t getCellIndexOrNearlyByCommandID(int id) const;
    // None before the list is laid out.
    engine::TableView* getTableView() const;
    // -1 while no row is chosen.
    ssize_t getSelectedRow() const { return _selectedRow; }
    int getSelectedCommandID() const { return _selectedCommandID; }
    TestBattleEditBox* getEditBox() const { return _editBox.get(); }

    // Scrolls the row of the id (or the nearest one) to the top, as far as the list allows.
    void jump(int id);
    // Gives the command to every test unit and every test enemy of the running wave.
    void setSelectedCommandToTestCharacter(int id);

    // ---- the header's buttons ------------------------------------------------------------------
    void onTouchUpButton(engine::Ref* sender, engine::Control::EventType event);
    void pushSetButton();
    void pushJumpButton();
    void requestCommandMaster();

    // Stores the reply as the debug command master and asks the owner to rebuild the picker.
    void importWithJson(KWJSON* json);
    // The connectable layer's handling, then the finished reply imported.
    bool handleSuccess(HttpConnector* connector) override;

    // ---- making commands -----------------------------------------------------------------------
    // A command set up from a record holding every key of a command master entry; none, with a
    // log line, when one is missing.
    static CharacterCommand* createCommand(engine::Dictionary* source);
    static CharacterCommand* createDemoCommand(int id, int type, int target, int kind, const std::string& name,
                                               float wait, float waitBack, int num, int atkSum, int atk, int buf,
                                               int turn, const std::string& status, int attribute, int cost);

    // ---- the table -----------------------------------------------------------------------------
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* /*view*/) override {}
    void scrollViewDidZoom(engine::ScrollView* /*view*/) override {}
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    std::string getDumpClassName() const override { return "TestCommandPicker"; }

private:
    // The touched-row behaviour for a row that may be out of view: the command goes to the test
    // characters and the row shows as chosen when it is (or comes) in view.
    void selectRow(ssize_t row);
    int boxNumber() const;
    void setBoxTitle(const std::string& text, const engine::Color3B& color);
    void addButton(const char* title, int tag, const engine::Size& size, const engine::Vec2& centre);

    TestCommandPickerObjective* _observer = nullptr;
    std::vector<int> _commandIDs;
    std::vector<engine::RefPtr<TestCommandInfo>> _dataSources;
    int _selectedCommandID = 0;
    ssize_t _selectedRow = -1;
    engine::RefPtr<TestBattleEditBox> _editBox;
    engine::RefPtr<engine::Node> _header;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
