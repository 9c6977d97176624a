/*
 * Builds the result from the server's document and, for a quest, drives the auto cycle. initialize
 * chooses the data and the page layer and starts the cycle if the data asks for it; updateAutoTask
 * then runs one enabled page task per step until no page is left and an alert takes over. The
 * alert's end sends the auto-start request, whose reply leads on to the next battle or stops the
 * cycle with a dialog. The result data, retained by the scene, holds the auto flag and the retry
 * data that all these steps read.
 */
#include "Battle/Result/Base/BattleResultScene.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleQuestRetryData.h"
#include "Battle/Result/Base/BRAutoAlertLayer.h"
#include "Battle/Result/Base/BRAutoLayer.h"
#include "Battle/Result/Base/BRMaskLayer.h"
#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultLayer.h"
#include "Battle/Result/Base/BattleResultLinks.h"
#include "Battle/Result/PvP/PvPBattleResultData.h"
#include "Battle/Result/PvP/PvPBattleResultLayer.h"
#include "Battle/Stage/BattleActInfoLayer.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Timer/TaskComponent.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/Common/QOXInfoDialog.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/actions/CallFuncN.h"
#include "engine/base/TimeTolerance.h"
#include "engine/director/Director.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"

#include <vector>

namespace {

constexpr const char* kTag = "BattleResultScene";

// One row of the table below: a stop type and the text that stopMessageOf finds for it.
struct StopDialog {
    int type;
    const char* message;
};

// The stop dialogs' texts are fixed texts, not message keys.
constexpr StopDialog kStopDialogs[] = {
    {BattleResultScene::AUTO_STOP_STAMINA, "Not enough STAM.\nAuto Cycle canceled."},
    {BattleResultScene::AUTO_STOP_STAMINA_RECOVERABLE, "Not enough STAM.\nUse a STAM Snack?"},
    {BattleResultScene::AUTO_STOP_UNIT_FULL, "Unit Stash is full.\nAuto Cycle canceled."},
    {BattleResultScene::AUTO_STOP_EQUIPMENT_FULL, "Equipment Stash is full.\nAuto Cycle canceled."},
    {BattleResultScene::AUTO_STOP_UNIT_AND_EQUIPMENT_FULL,
     "Unit and Equipment Stashes are full.\nAuto Cycle canceled."},
    {BattleResultScene::AUTO_STOP_QUEST_CHANGED, "Dungeon availability changed.\nAuto Cycle canceled."},
    {BattleResultScene::AUTO_STOP_OTHER, "Connection error.\nAuto Cycle canceled."},
};

// The stop dialogs show on whatever scene runs, as long as it is one of ours.
KWScene* runningScene()
{
    return dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
}

} // namespace

std::string BattleResultScene::_accessUrl;

BattleResultScene::~BattleResultScene()
{
    // An open request has this scene as its callback target, so a late reply must not reach it
    // once it is destroyed.
    KWHttpConnection::cancelCallbacksFor(this);
    if (_resultData != nullptr) {
        // Balances the retain made in initialize.
        _resultData->release();
    }
}

bool BattleResultScene::init()
{
    return KWScene::init();
}

void BattleResultScene::onExit()
{
    // With the auto flag on, the saved battle is left alone here, because onFinishedAlert has its
    // own deletion before the request goes out; one at this point would come after the auto-start
    // reply has been followed.
    if (_resultData == nullptr || !_resultData->isAuto()) {
        deleteSavedBattle();
    }
    ResultDirectionScene::onExit();
}

void BattleResultScene::deleteSavedBattle()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (system != nullptr && system->getDataManager() != nullptr) {
        system->getDataManager()->deleteAll();
    }
}

bool BattleResultScene::isQuestResult() const
{
    // PvP data is kept in the same member and is a kind of BattleResultData, so only the cast
    // tells the two apart. Without data the answer is false.
    return _resultData != nullptr && dynamic_cast<PvPBattleResultData*>(_resultData) == nullptr;
}

// ---- the result document ----------------------------------------------------------------------

void BattleResultScene::httpRequestOfBattleResult()
{
    requestResult();
}

void BattleResultScene::initialize(KWJSON* json)
{
    // Once data is held, a second call changes nothing; it would otherwise overwrite a retained
    // pointer and push another page layer.
    if (json == nullptr || _resultData != nullptr) {
        return;
    }
    KWLayer* layer = nullptr;
    // The stage name decides the kind of result: a document with a non-empty STAGE_NAME is a
    // quest, and one where it is missing or empty is PvP.
    if (!json->getStringByKey("STAGE_NAME", "").empty()) {
        _resultData = BattleResultData::create();
        if (_resultData != nullptr) {
            // The scene holds its own reference until the destructor, since the pages read this
            // data long after this call has returned.
            _resultData->retain();
            _resultData->setup(json);
        }
        layer = BattleResultLayer::createFromCcbi();
    } else {
        PvPBattleResultData* pvp = PvPBattleResultData::create();
        if (pvp != nullptr) {
            pvp->retain();
            pvp->setup(json);
        }
        _resultData = pvp;
        layer = PvPBattleResultLayer::createFromCcbi();
    }
    if (_resultData == nullptr || layer == nullptr) {
        engine::Log::error(kTag, "the result's data or page layer could not be made");
        showContactAlert();
        return;
    }
    _resultLayer = layer;
    pushContentsLayer(layer);
    if (BRMaskLayer* mask = BRMaskLayer::createFromCcbi()) {
        addToFooterLayer(mask);
    }
    playMusic(kBgmMappingNo);
    // The auto cycle runs only where its header, the one way to stop it, is shown, and never for
    // PvP, whose layer keeps no page state to step.
    if (!isQuestResult() || !_resultData->canAuto()) {
        return;
    }
    // Must come before the start below, which does nothing without a header. If the header cannot
    // be made, the cycle stays off even though the data has it on.
    displayAutoHeader();
    if (_resultData->isAuto()) {
        startAutoProgress();
    }
}

KWLayer* BattleResultScene::changeToContentsLayer()
{
    // Moves 1 to 2 and 3 to 4. At 2 or 4 the step was already made and the running layer is only
    // set running again; other ids are left as they are. The result is null on every path.
    switch (getRunningLayerId()) {
    case 1:
        changeRunningLayerId(2);
        break;
    case 3:
        changeRunningLayerId(4);
        break;
    case 2:
    case 4:
        if (KWLayer* running = getRunningLayer()) {
            running->setRunning(true);
        }
        break;
    default:
        break;
    }
    return nullptr;
}

// ---- the auto cycle ---------------------------------------------------------------------------

void BattleResultScene::displayAutoHeader()
{
    if (_autoHeader != nullptr) {
        return;
    }
    BattleActInfoLayer* header = BattleActInfoLayer::createFromCcbi();
    if (header == nullptr) {
        return;
    }
    _autoHeader = header;
    addChild(header, kAutoHeaderZOrder);
    header->setObserver(this);
    header->update(_resultData != nullptr ? _resultData->getRetryData() : nullptr);
    // With a visible height of 960 and a header 80 high, y becomes 880, which leaves just the
    // header's height above it.
    header->setPositionY(getVisibleSize().height - header->getContentSize().height);
}

void BattleResultScene::onChangedRetryEnable(bool on)
{
    if (on) {
        startAutoProgress();
    } else {
        stopAutoProgress();
    }
}

bool BattleResultScene::isAutoProgressRunning() const
{
    // The schedule itself serves as the running flag, so there is no second state that could
    // disagree with it.
    return isScheduled(ENGINE_SCHEDULE_SELECTOR(BattleResultScene::updateAutoTask));
}

void BattleResultScene::startAutoProgress()
{
    // Both initialize and the header's switch lead here. Starting twice would add a second
    // indicator and lose the pointer to the first, which stopAutoProgress needs to remove it.
    if (!isQuestResult() || _autoHeader == nullptr || isAutoProgressRunning()) {
        return;
    }
    // The indicator is only a display: when it cannot be made, the cycle runs without it.
    if (BRAutoLayer* indicator = BRAutoLayer::createFromCcbi()) {
        _autoLayer = indicator;
        addChild(indicator, kAutoLayerZOrder);
    }
    _taskTimer = 0.0;
    schedule(ENGINE_SCHEDULE_SELECTOR(BattleResultScene::updateAutoTask));
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
}

void BattleResultScene::stopAutoProgress()
{
    // Each part below checks its own pointer, so stopping is harmless when nothing runs or only
    // some of the parts exist.
    unschedule(ENGINE_SCHEDULE_SELECTOR(BattleResultScene::updateAutoTask));
    if (_autoLayer != nullptr) {
        _autoLayer->removeFromParent();
        _autoLayer = nullptr;
    }
    if (_autoAlert != nullptr) {
        // The observer is cleared before the removal, so that an alert on its way out can no
        // longer call onFinishedAlert and request another battle.
        _autoAlert->setObserver(nullptr);
        _autoAlert->removeFromParent();
        _autoAlert = nullptr;
    }
    if (_resultData != nullptr) {
        // A page waiting with "taskEnd" enabled sees this flag in its update and runs the task
        // itself, and onExit deletes the saved battle again.
        _resultData->setAuto(false);
    }
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
}

// Looks below the node, not at the node itself, depth first in child order, and gives the first
// component that has an enabled task.
TaskComponent* BattleResultScene::findEnabledTask(engine::Node* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : node->getChildren()) {
        if (TaskComponent* task = findEnabledTaskRecursively(child)) {
            return task;
        }
    }
    return nullptr;
}

TaskComponent* BattleResultScene::findEnabledTaskRecursively(engine::Node* node)
{
    auto* task = node != nullptr ? dynamic_cast<TaskComponent*>(node->getComponent(TaskComponent::kName)) : nullptr;
    // A node without a task component closes its whole branch. A page must therefore hang below
    // the result layer through nodes that all carry one, or its task is not found.
    if (task == nullptr) {
        return nullptr;
    }
    // A node's own enabled task comes before those of its children.
    if (!task->getNameOfEnabledTask().empty()) {
        return task;
    }
    return findEnabledTask(node);
}

TaskComponent* BattleResultScene::findEnabledTaskFromResultLayer()
{
    return findEnabledTask(_resultLayer);
}

void BattleResultScene::updateAutoTask(float dt)
{
    // The alert has its own ending, so no page is stepped while it is up.
    if (_autoAlert != nullptr) {
        return;
    }
    TaskComponent* task = findEnabledTaskFromResultLayer();
    // Time counts only while a task waits. Frames without one, such as those of a page still
    // playing its "start", add nothing to the timer.
    if (task == nullptr) {
        return;
    }
    // "More than" the step: a sum that lands on it within rounding has not passed it yet.
    if (_taskTimer + dt <= kTaskStepSeconds + engine::TimeTolerance::SECONDS) {
        // If the step were 1.0 and dt 0.25, four calls would bring the timer to 1.0 and the fifth,
        // with a sum of 1.25, would go on to the task.
        _taskTimer += dt;
        return;
    }
    // The excess over the step is dropped, so the next task waits for a full step again.
    _taskTimer = 0.0;
    auto* layer = dynamic_cast<BattleResultLayer*>(_resultLayer);
    if (layer != nullptr && layer->isThereNextValidTaskForAuto(task)) {
        task->doTask(task->getNameOfEnabledTask());
        return;
    }
    // The last page's task is not run: it stays enabled behind the alert.
    startAutoAlert();
}

void BattleResultScene::startAutoAlert()
{
    if (_autoAlert != nullptr) {
        return;
    }
    BRAutoAlertLayer* alert =
        BRAutoAlertLayer::createFromCcbi(_resultData != nullptr ? _resultData->getRetryData() : nullptr);
    // The member stays null in this case, so updateAutoTask comes back here after another full
    // step.
    if (alert == nullptr) {
        return;
    }
    _autoAlert = alert;
    alert->setObserver(this);
    addChild(alert, kAutoAlertZOrder);
}

// The countdown's outcome that continues the cycle: the old battle is removed first, then the next
// one is requested.
void BattleResultScene::onFinishedAlert(BRAutoAlertLayer*)
{
    deleteSavedBattle();
    httpRequestOfAutoStart();
}

void BattleResultScene::onStopedAlert(BRAutoAlertLayer*)
{
    // The stop is made at the header's switch; stopAutoProgress is reached from
    // onChangedRetryEnable, not from here.
    if (_autoHeader != nullptr) {
        _autoHeader->setRetryEnable(false);
    }
}

// ---- the auto-start request -------------------------------------------------------------------

void BattleResultScene::httpRequestOfAutoStart()
{
    BattleQuestRetryData* retryData = _resultData != nullptr ? _resultData->getRetryData() : nullptr;
    // Only a flag of exactly 1 asks for the recovery item; another value, or no retry data, sends
    // the request without it.
    httpRequestOfAutoStart(retryData != nullptr && retryData->getUseRecoveryItemFlg() == 1);
}

void BattleResultScene::httpRequestOfAutoStart(bool useRecoveryItem)
{
    std::string path = kAutoStartPath;
    // A path in the result replaces the default one, but only in the form serverPathOf gives it,
    // where a leading "/" is dropped. A refused path ends the attempt; it does not fall back to
    // the default.
    if (_resultData != nullptr && !_resultData->getResultUrlAuto().empty()) {
        const std::optional<std::string> automatic = BattleResultLinks::serverPathOf(_resultData->getResultUrlAuto());
        if (!automatic) {
            engine::Log::warning(kTag, "the result's auto-start path is not a path on the game server; not requested");
            showContactAlert();
            return;
        }
        path = *automatic;
    }
    Loading::show();
    KWHttpConnectionExt* request = KWHttpConnectionExt::createWithCallback(this, &BattleResultScene::onAutoStartReply);
    if (request == nullptr) {
        // Nothing will answer a request that was not made, so the indicator has to be taken down
        // here before the player is asked to retry.
        Loading::dismiss();
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(BattleResultScene::retryAutoStart));
        return;
    }
    BattleQuestRetryData* retryData = _resultData != nullptr ? _resultData->getRetryData() : nullptr;
    request->setRetryNum(kResendCount);
    // The first parameter repeats the stored setting, the second says what this one request does.
    // After a "Yes" in the recovery dialog the second is "1" whatever the first says.
    request->addPostParam("retry_recovery_on",
                          std::to_string(retryData != nullptr ? retryData->getUseRecoveryItemFlg() : 0));
    request->addPostParam("retry_recovery_use", useRecoveryItem ? "1" : "0");
    request->httpConnectStartWithURL(path);
}

void BattleResultScene::retryAutoStart(engine::Node*)
{
    httpRequestOfAutoStart();
}

void BattleResultScene::onAutoStartReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    // A failed transfer can be tried again, so it gets the retry alert; a reply that arrived but
    // cannot be read gets the contact alert below.
    if (response == nullptr || !response->isSucceed()) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(BattleResultScene::retryAutoStart));
        Loading::dismiss();
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (reply == nullptr || reply->getDataSize() == 0) {
        showContactAlert();
        Loading::dismiss();
        return;
    }
    // Stands for every code that has no case of its own, so an unknown one still stops the cycle
    // with a message.
    int stop = AUTO_STOP_OTHER;
    switch (ReplyErrorCode::of(reply, -1)) {
    case kReplyOK:
        // The scene is left with the busy indicator up; a refused link is an unreadable reply.
        if (!BattleResultLinks::follow(reply->getStringByKey("url", kAutoStartDefaultUrl),
                                       BattleResultLinks::Source::AutoStart)) {
            showContactAlert();
            Loading::dismiss();
        }
        return;
    case kReplyStore:
        showStoreAlert();
        Loading::dismiss();
        return;
    case kReplyMaintenance:
        handOverToMaintenance(reply);
        return;
    case kReplyStamina: {
        // Only a need-recovery value of 1 leads to the question with "Yes" and "No"; otherwise the
        // dialog just tells that the cycle has ended.
        BattleQuestRetryData* retryData = _resultData != nullptr ? _resultData->getRetryData() : nullptr;
        stop = retryData != nullptr && retryData->getNeedRecovery() == 1 ? AUTO_STOP_STAMINA_RECOVERABLE
                                                                         : AUTO_STOP_STAMINA;
        break;
    }
    case kReplyUnitFull:
        stop = AUTO_STOP_UNIT_FULL;
        break;
    case kReplyEquipmentFull:
        stop = AUTO_STOP_EQUIPMENT_FULL;
        break;
    case kReplyUnitAndEquipmentFull:
        stop = AUTO_STOP_UNIT_AND_EQUIPMENT_FULL;
        break;
    case kReplyQuestChanged:
        stop = AUTO_STOP_QUEST_CHANGED;
        break;
    default:
        break;
    }
    // Reached by the cases that break; the others have returned with their own alert or
    // transition.
    showDialogOfStopAuto(stop);
    Loading::dismiss();
}

// ---- the stop dialog --------------------------------------------------------------------------

const char* BattleResultScene::stopMessageOf(int type)
{
    for (const StopDialog& dialog : kStopDialogs) {
        if (dialog.type == type) {
            return dialog.message;
        }
    }
    // An unlisted type takes the text of AUTO_STOP_OTHER. That row must stay in the table, or this
    // call would repeat itself without end.
    return stopMessageOf(AUTO_STOP_OTHER);
}

void BattleResultScene::showDialogOfStopAuto(int type)
{
    KWScene* running = runningScene();
    if (running == nullptr) {
        return;
    }
    const bool askRecovery = type == AUTO_STOP_STAMINA_RECOVERABLE;
    // An empty title means no button: the recoverable type gives "Yes" and "No", every other type
    // a single "OK".
    const std::string titles[2] = {askRecovery ? "Yes" : "OK", askRecovery ? "No" : ""};
    const char* images[2] = {kFirstButtonImage, kSecondButtonImage};
    // Label sizes are meant for a width of 640, so a design width of 960 gives a scale of 1.5.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    std::vector<engine::MenuItem*> buttons;
    for (int i = 0; i < 2; ++i) {
        if (titles[i].empty()) {
            continue;
        }
        MenuItemImageWithTitle* button = MenuItemImageWithTitle::create(images[i], images[i]);
        if (button == nullptr) {
            continue;
        }
        button->setupLabel(titles[i], kButtonFont, kButtonFontSize * scale);
        if (i == 0) {
            // The tag carries the type to selectedMenu. The second button goes without it, which
            // is how "No" differs from "Yes".
            button->setTag(type);
        }
        buttons.push_back(button);
    }
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kDialogFile);
    auto* modal = engine::createWithInit<ModalCloseInTapLayer>();
    // Both are needed, as the dialog is shown as a child of the modal layer, which covers the
    // scene.
    if (dialog != nullptr && modal != nullptr) {
        dialog->setObserver(this);
        dialog->setupText(stopMessageOf(type));
        dialog->setupMenuItems(buttons);
        modal->setContentSize(getContentSize());
        modal->setPosition(engine::Vec2(0.0f, 0.0f));
        modal->addChild(dialog);
        running->dismissAndDisplayModalLayer(modal);
    } else {
        engine::Log::error(kTag, std::string("the stop dialog could not be made: ") + stopMessageOf(type));
    }
    // Done whether or not the dialog could be shown, so a failed dialog does not leave the switch
    // on.
    if (_autoHeader != nullptr) {
        _autoHeader->setRetryEnable(false);
    }
}

void BattleResultScene::selectedMenu(QOXInfoDialog*, engine::MenuItem* item)
{
    if (item == nullptr) {
        return;
    }
    // True only for the "Yes" of the recovery question; "No" and "OK" skip to closing the dialog.
    if (item->getTag() == AUTO_STOP_STAMINA_RECOVERABLE) {
        if (BattleQuestRetryData* retryData = _resultData != nullptr ? _resultData->getRetryData() : nullptr) {
            retryData->setUseRetryFlg(1);
        }
        deleteSavedBattle();
        // Passes true directly, so the item is asked for even when the stored recovery flag is not
        // 1.
        httpRequestOfAutoStart(true);
    }
    if (KWScene* running = runningScene()) {
        // Each button closes the dialog, "Yes" after its request has been started.
        running->dismissModalLayer();
    }
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}
