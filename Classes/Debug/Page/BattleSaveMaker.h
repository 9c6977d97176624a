#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBoxDelegate.h"

#include <string>

class BattleDataManager;
class HttpConnector;
class TestBattleEditBox;

namespace engine {
class Node;
}

namespace Debug {

// Debug page 31: the developer types a party and an enemy id list, the game server builds a
// battle of them, and the reply is set up as a real battle would be and written as the three test
// saves the test battle scenes load. What was typed is remembered in DebugConfig, but only once a
// make has written its files, so a refused reply never replaces the last working lists.
class BattleSaveMaker : public QOXPageLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kPageId = 31;
    // The resource menu, where Back leads.
    static constexpr int kBackPageId = 28;

    static constexpr int kPartyBoxTag = 1;
    static constexpr int kEnemyBoxTag = 2;
    static constexpr int kMakeButtonTag = 3;
    static constexpr int kBackButtonTag = 4;

    static constexpr const char* kRequestPath = "instant_battlej/normal";
    static constexpr const char* kRequestTag = "battle save maker";
    static constexpr const char* kStageFile = "save/sv_battle_stage_test.plist";
    static constexpr const char* kUnitsFile = "save/sv_battle_units_test.plist";
    static constexpr const char* kBattlesFile = "save/sv_battle_battles_test.plist";
    static constexpr const char* kCompleteText = "Complete!";
    static constexpr const char* kPlaceholder = "( , )区切りでIDを入力してください";

    ENGINE_CREATE_FUNC(BattleSaveMaker)

    ~BattleSaveMaker() override;

    bool init() override;
    // The page base's entering, then the boxes refilled from DebugConfig.
    void onEnter() override;

    TestBattleEditBox* createEditBox(const engine::Rect& rect, int tag, const std::string& title);
    void initPartyDataUI(engine::Node* node);
    void initEnemyDataUI(engine::Node* node);
    void initMakeUI(engine::Node* node);
    void initBackUI(engine::Node* node);

    void onTouchUpButton(engine::Ref* sender, engine::Control::EventType event);

    std::string createPartyDataForRequest();
    std::string createEnemyDataForRequest();
    void requestBattleData();

    // The reply made into the test saves; the input remembered and "Complete!" shown only when
    // the make wrote its files. True.
    bool handleSuccess(HttpConnector* connector) override;

    // Stores the reply as the battle-start document, sets it up on fresh battle managers and
    // writes the test saves; the battle's own files are deleted afterwards. False, with no test
    // save touched, for a reply the data manager refuses or one that sets up no stage and waves;
    // false too when a file could not be written.
    bool make(const std::string& reply);
    // Both start-up readers run to their end at once; the loaded set-up data, or null without a
    // data manager or when the reader gave nothing.
    static engine::Dictionary* initBattleData();
    void loadConfig();
    void updateConfig();
    void complete();

    void editBoxReturn(engine::EditBox* editBox) override;

    // The box of tag 1 or 2, or null.
    TestBattleEditBox* getEditBox(int tag) const;

    std::string getDumpClassName() const override { return "Debug::BattleSaveMaker"; }

private:
    std::string boxText(int tag) const;
    static void deleteBattleSaves(BattleDataManager* manager);
};

} // namespace Debug
