#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

class HttpConnector;
class KWJSON;
class TestBattleEditBox;

namespace engine {
class ControlButton;
class EditBox;
class Node;
class Ref;
} // namespace engine

// The screen of the battle error replay. The game server's development part keeps the battle-start
// data of battles that failed as numbered records: the screen shows the newest one's summary on
// entry, steps through the records by id and, on "出発する", fetches the record's battle-start
// data and plays it in the battle scene without spending stamina. The battle saves are replaced
// only when that data arrives.
class TestBattleDataLayer : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLatestIdPath = "devj/battleErrorLatestId";
    static constexpr const char* kSearchPathFormat = "devj/battleErrorSearchById/%d";
    static constexpr const char* kStartPathFormat = "devj/battleErrorStart/%d";
    static constexpr const char* kLatestIdTag = "search_latest_id";
    static constexpr const char* kSearchTag = "search_battle";
    static constexpr const char* kStartTag = "lets_battle";

    static constexpr const char* kButtonFont = "Helvetica-Bold";
    static constexpr const char* kResultFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kResultFontSize = 20.0f;
    static constexpr const char* kBackCaption = "Back";
    static constexpr const char* kSearchCaption = "検索する";
    static constexpr const char* kPreviousCaption = "←";
    static constexpr const char* kNextCaption = "→";
    static constexpr const char* kDepartCaption = "出発する";
    static constexpr const char* kBoxTitle = "z_battle_errors.idを入力してください";
    static constexpr const char* kResultRootName = "resultRoot";
    static constexpr const char* kTestBattleMenuPage = "test_battle_menu";

    ENGINE_CREATE_FUNC(TestBattleDataLayer)

    ~TestBattleDataLayer() override;

    // The page layer, then the buttons and the id box.
    bool init() override;
    // The page layer's entry, then the newest record is looked up.
    void onEnter() override;

    void searchLatestBattleDataId();
    void searchBattleData(int id);
    void requestBattleData(int id);

    // The summary of the reply in place of the one before; with an id and a member id it becomes
    // the found record and "出発する" shows, else the area stays empty.
    void setupSearchResult(KWJSON* json);
    // One summary row at the height: the title right-aligned left of the middle, the value
    // left-aligned from the middle.
    void setupReusltLabel(engine::Node* node, const std::string& title, const std::string& value, float y);
    // Battle scene 8 in place of this one, without the stamina request.
    void letsBattle();

    bool handleSuccess(HttpConnector* connector) override;

    void touchUpBack(engine::Ref* sender, engine::Control::EventType event);
    void touchUpSearch(engine::Ref* sender, engine::Control::EventType event);
    void touchUpPrevious(engine::Ref* sender, engine::Control::EventType event);
    void touchUpNext(engine::Ref* sender, engine::Control::EventType event);
    void touchUpDepart(engine::Ref* sender, engine::Control::EventType event);

    void editBoxEditingDidEnd(engine::EditBox* /*editBox*/) override {}
    void editBoxReturn(engine::EditBox* /*editBox*/) override {}

    TestBattleEditBox* getIdBox() const { return _idBox; }
    // The record of the last summary that had an id and a member id; 0 before one.
    int getFoundRecordId() const { return _foundRecordId; }

    std::string getDumpClassName() const override { return "TestBattleDataLayer"; }

private:
    engine::ControlButton* addButton(engine::Node* parent, const char* title, float fontSize,
                                     const engine::Vec2& centre, engine::Control::SEL_ControlHandler action);
    void setupIdBox();
    // The box's text read as an integer (its leading digits; 0 for none).
    int boxValue() const;
    bool boxIsEmpty() const;
    // The box shows the id and its summary is asked for.
    void showAndSearch(int id);
    void sendRequest(const std::string& path, const char* tag);

    // A child of the layer; not retained.
    TestBattleEditBox* _idBox = nullptr;
    int _foundRecordId = 0;
};
