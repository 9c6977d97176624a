#pragma once

#include "Battle/Result/Base/BRAutoAlertLayerObserver.h"
#include "Battle/Stage/BattleActInfoLayerObserver.h"
#include "EquipMenu/Make/Direction/ResultDirectionScene.h"
#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/actions/CallFuncN.h"

#include <string>

class BRAutoAlertLayer;
class BRAutoLayer;
class BattleActInfoLayer;
class BattleResultData;
class KWJSON;
class TaskComponent;

namespace engine {
class HttpClient;
class HttpResponse;
} // namespace engine

// The battle result scene (scene 11). It fetches the result document of a quest or PvP battle from
// the game server, builds the result data and the page layer that plays the result pages, and,
// for a quest whose retry data allows it, runs the auto cycle: it steps the pages by itself, counts
// down, asks the server to start the same quest again and follows the link it returns.
class BattleResultScene : public ResultDirectionScene,
                          public BRAutoAlertLayerObserver,
                          public BattleActInfoLayerObserver,
                          public QOXInfoDialogObserver {
public:
    // Why the auto cycle stopped; the stop dialog's first button carries the value as its tag.
    enum AutoStopType : int {
        AUTO_STOP_NONE = 0,
        AUTO_STOP_STAMINA = 1,
        AUTO_STOP_STAMINA_RECOVERABLE = 2,
        AUTO_STOP_UNIT_FULL = 3,
        AUTO_STOP_EQUIPMENT_FULL = 4,
        AUTO_STOP_UNIT_AND_EQUIPMENT_FULL = 5,
        AUTO_STOP_QUEST_CHANGED = 6,
        AUTO_STOP_OTHER = 7,
    };

    // Reply codes of the two requests, besides the direction frame's own.
    static constexpr int kReplyStamina = 500001;
    static constexpr int kReplyUnitFull = 500002;
    static constexpr int kReplyEquipmentFull = 500003;
    static constexpr int kReplyUnitAndEquipmentFull = 500004;
    static constexpr int kReplyQuestChanged = 500005;

    static constexpr const char* kAutoStartPath = "questj/autoStart";
    static constexpr const char* kAutoStartDefaultUrl = "native://battle/";
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kFirstButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kSecondButtonImage = "phtml/sp/image/com/red-s-btn.png";
    static constexpr const char* kButtonFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kButtonFontSize = 28.0f;
    static constexpr int kResendCount = 2;
    static constexpr int kBgmMappingNo = 6;
    static constexpr int kAutoHeaderZOrder = 3;
    static constexpr int kAutoAlertZOrder = 2;
    static constexpr int kAutoLayerZOrder = 1;
    // A page step waits until more than this much time has gathered while a page task was enabled.
    static constexpr float kTaskStepSeconds = 0.6f;

    // The server path of the result document, written by the result links ("questresult",
    // "pvpresult", "deepresult"). Read on entry, never cleared.
    static std::string _accessUrl;

    BattleResultScene() = default;
    ~BattleResultScene() override;

    bool init() override;
    // Deletes the saved battle unless the auto cycle runs: by then the save is the next battle's.
    void onExit() override;
    // The result does not pass the suspend notice on to its pages.
    void suspend() override {}

    KWLayer* changeToContentsLayer() override;
    void onFinishedAlert(BRAutoAlertLayer* alert) override;
    void onStopedAlert(BRAutoAlertLayer* alert) override;
    void onChangedRetryEnable(bool on) override;
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;

    // The parsed document, null until a good reply has come; a PvPBattleResultData for PvP.
    BattleResultData* getBattleResultData() const { return _resultData; }
    KWLayer* getResultLayer() const { return _resultLayer; }
    BRAutoLayer* getAutoLayer() const { return _autoLayer; }
    BattleActInfoLayer* getAutoHeader() const { return _autoHeader; }
    BRAutoAlertLayer* getAutoAlert() const { return _autoAlert; }
    float getTaskTimer() const { return static_cast<float>(_taskTimer); }
    bool isAutoProgressRunning() const;

    // The result document from _accessUrl, behind the busy indicator.
    void httpRequestOfBattleResult();
    // Data and page layer from a good reply.
    void initialize(KWJSON* json) override;

    // The auto-start request; the form without argument uses a recovery item exactly when the
    // retry data's use-recovery-item flag is 1.
    void httpRequestOfAutoStart(bool useRecoveryItem);
    void httpRequestOfAutoStart();
    void retryAutoStart(engine::Node* node);

    void displayAutoHeader();
    void startAutoProgress();
    void stopAutoProgress();
    void startAutoAlert();
    void updateAutoTask(float dt);
    void showDialogOfStopAuto(int type);
    // The stop dialog's text of a stop type; the text of "any other reply" for an unknown type.
    static const char* stopMessageOf(int type);

    // The first enabled page task under the node, depth first through nodes that carry a task
    // component; null when none is enabled.
    TaskComponent* findEnabledTask(engine::Node* node);
    TaskComponent* findEnabledTaskRecursively(engine::Node* node);
    TaskComponent* findEnabledTaskFromResultLayer();

    std::string getDumpClassName() const override { return "BattleResultScene"; }

protected:
    const std::string& accessUrl() const override { return _accessUrl; }
    int resendCount() const override { return kResendCount; }
    bool isResultRead() const override { return _resultData != nullptr; }
    const char* logTag() const override { return "BattleResultScene"; }

private:
    void onAutoStartReply(engine::HttpClient* client, const engine::HttpResponse* response);
    void deleteSavedBattle();
    bool isQuestResult() const;

    BattleResultData* _resultData = nullptr;
    KWLayer* _resultLayer = nullptr;
    BRAutoLayer* _autoLayer = nullptr;
    BattleActInfoLayer* _autoHeader = nullptr;
    BRAutoAlertLayer* _autoAlert = nullptr;
    // Summed in double so that the step is taken in the same frame whatever the frame times add up to.
    double _taskTimer = 0.0;
};
