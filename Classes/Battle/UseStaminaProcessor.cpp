/*
 * Sends the request that spends a battle's stamina and holds the process order open until it is
 * settled. execute() consumes the start entry and calls start(), which either completes at once or
 * sends a request whose answer arrives in onHttpRequestCompleted(). From there the path leads to
 * complete(), to an alert that calls start() again, or to one that leaves for the title. The spent
 * flag in the stage record links these runs: once it is set, a later start() needs no request
 * unless a retry is open.
 */
#include "Battle/UseStaminaProcessor.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionMakedBattleData.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"

#include <string>

namespace {

constexpr const char* kTag = "UseStaminaProcessor";
// A stamina request of a quest whose retry is open may be resent this often.
constexpr int kRetryResends = 2;

BattleDataManager* dataManager()
{
    Battle::System* system = Battle::System::sharedSystem();
    return system != nullptr ? system->getDataManager() : nullptr;
}

BattleStageData* stageData()
{
    BattleDataManager* manager = dataManager();
    return manager != nullptr ? manager->getStageData() : nullptr;
}

// Only the flag value 1 counts as open; a missing stage or retry record reads as closed.
bool isRetryOpen(const BattleStageData* stage)
{
    const BattleQuestRetryData* retry = stage != nullptr ? stage->getBattleQuestRetryData() : nullptr;
    return retry != nullptr && retry->getOpenRetryFlg() == 1;
}

} // namespace

UseStaminaProcessor::~UseStaminaProcessor()
{
    // A reply still on its way must not reach a processor that is gone.
    KWHttpConnection::cancelCallbacksFor(this);
}

void UseStaminaProcessor::execute()
{
    Process* process = getProcessOfStandBy();
    if (process == nullptr || process->name != PROCESS_START) {
        return;
    }
    // start() may complete at once, which ends the entry: it is finished first.
    process->status = PROCESS_STATUS_FINISHED;
    start();
}

void UseStaminaProcessor::start()
{
    BattleStageData* stage = stageData();
    const bool retryOpen = isRetryOpen(stage);
    // An open retry asks the server again even though the stage already says the stamina is spent.
    if (stage != nullptr && stage->isUseStaminaComplete() && !retryOpen) {
        complete();
        return;
    }
    KWHttpConnectionMakedBattleData* request =
        KWHttpConnectionMakedBattleData::createWithCallback(this, &UseStaminaProcessor::onHttpRequestCompleted);
    // Without a request no callback will ever come, so the retry has to be offered from here.
    if (request == nullptr) {
        engine::Log::error(kTag, "the stamina request could not be made");
        showAlert("ConnectionError_Retry", "Retry", &UseStaminaProcessor::retry);
        return;
    }
    // Other requests keep the connection's own resend setting.
    if (retryOpen) {
        request->setRetryNum(kRetryResends);
    }
    request->httpConnectStart();
}

void UseStaminaProcessor::onHttpRequestCompleted(engine::HttpClient*, const engine::HttpResponse* response)
{
    // This covers failures of the transfer alone; an answer the server did give is judged by its
    // code below.
    if (response == nullptr || !response->isSucceed()) {
        engine::Log::warning(kTag, "the stamina request failed on the way; the player may send it again");
        showAlert("ConnectionError_Retry", "Retry", &UseStaminaProcessor::retry);
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    // A null or empty reply is given -1, which cannot equal 100000, so it ends at the title alert
    // like a refusal.
    const int code = reply != nullptr && reply->getDataSize() > 0 ? ReplyErrorCode::of(reply, -1) : -1;
    if (code == kErrorCodeSuccess) {
        // The record is marked and saved before complete() clears the order, so whatever follows
        // the order finds the stamina already spent.
        successfulInUseStamina(reply);
        complete();
        return;
    }
    if (reply == nullptr || reply->getDataSize() == 0) {
        engine::Log::warning(kTag, "the stamina reply is empty or does not parse; the battle is not started");
    } else {
        engine::Log::warning(kTag, "the server refused the stamina use (error_cd " + std::to_string(code) +
                                       "); the battle is not started");
    }
    showAlert("ConnectionError_Retry_Contact", "O K", &UseStaminaProcessor::toTitle);
}

void UseStaminaProcessor::successfulInUseStamina(KWJSON* json)
{
    BattleDataManager* manager = dataManager();
    BattleStageData* stage = manager != nullptr ? manager->getStageData() : nullptr;
    if (stage == nullptr) {
        engine::Log::warning(kTag, "no stage to mark the stamina spent in");
        return;
    }
    stage->setUseStaminaCompleteFlag(true);
    // A reply lacking one of these keys sets that figure to 0, whereas a null reply leaves the
    // earlier figures as they were.
    if (BattleQuestRetryData* retry = stage->getBattleQuestRetryData(); retry != nullptr && json != nullptr) {
        retry->setAct(json->getIntegerByKey("act", 0));
        retry->setMaxAct(json->getIntegerByKey("act_max", 0));
        retry->setRecoveryItemNum(json->getIntegerByKey("act_recovery_num", 0));
    }
    // A failed write is only logged: the flag is set in memory and the battle goes on.
    if (!manager->saveFromDataIDs({BattleDataManager::SAVE_DATA_STAGE}, false)) {
        engine::Log::warning(kTag, "the stage file could not be written after the stamina use");
    }
}

// Marks and saves the stage but does not call complete(), so the order's entries stay as they are;
// a start() after it completes without a request if no retry is open.
void UseStaminaProcessor::forceSuccessNoRequest()
{
    successfulInUseStamina(nullptr);
}

// Goes straight to start(), since execute() has already finished the start entry. The conditions
// are checked anew, so the resend count again follows the retry flag.
void UseStaminaProcessor::retry(engine::Node*)
{
    start();
}

void UseStaminaProcessor::toTitle(engine::Node*)
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}

// The button's handler decides what the player can do next: retry() after a transfer failure,
// toTitle() after an answer that was not accepted.
void UseStaminaProcessor::showAlert(const char* messageKey, const char* caption,
                                    void (UseStaminaProcessor::*button)(engine::Node*))
{
    if (_displayTargetNode == nullptr) {
        return;
    }
    const std::string message = StringTranslator::sharedInstance()->getString(messageKey);
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, static_cast<engine::SEL_CALLFUNCN>(button));
    if (alert == nullptr) {
        return;
    }
    alert->setButtonStringToYes(caption);
    _displayTargetNode->addChild(alert);
}
