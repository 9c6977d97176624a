/*
 * Entering the scene requests the result unless one has been read; the reply's code then picks
 * between building the scene, an alert and the maintenance scene. initialize() takes its parts
 * from virtual hooks whose base versions return null, so a subclass has to supply at least a
 * record and a contents layer before anything is shown. The record pointer ties the steps
 * together: the scene owns it, by default it marks the result as read, and while it is set a
 * further reply builds nothing.
 */
#include "EquipMenu/Make/Direction/ResultDirectionScene.h"

#include "Battle/Result/Base/BattleResultLinks.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/KWLayer.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/MaintenanceScene.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"

#include <optional>

ResultDirectionScene::~ResultDirectionScene()
{
    // A request may still be under way with this object as its callback target; a reply delivered
    // after destruction would call into freed memory.
    KWHttpConnection::cancelCallbacksFor(this);
    if (_record != nullptr) {
        _record->release();
    }
}

void ResultDirectionScene::onEnter()
{
    KWScene::onEnter();
    if (!isResultRead()) {
        requestResult();
    }
}

void ResultDirectionScene::onExit()
{
    KWScene::onExit();
    if (_record != nullptr) {
        _record->release();
        // Null again makes the default isResultRead() false, so a later enter fetches a new
        // document, and it keeps the destructor from releasing the record a second time.
        _record = nullptr;
    }
}

void ResultDirectionScene::setRecord(engine::Ref* record)
{
    // Without this check, setting the held record again would release it and then keep a pointer
    // that may already dangle.
    if (record == _record) {
        return;
    }
    if (_record != nullptr) {
        _record->release();
    }
    _record = record;
}

void ResultDirectionScene::toTitle(engine::Node* sender)
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    KWScene::toTitle(sender);
}

KWLayer* ResultDirectionScene::changeToContentsLayer()
{
    // Nothing in these scenes asks for another contents state; the states are there for a caller
    // that does. State 1 fetches the document while none has been read (a read one is built
    // already) and moves on to state 2, which marks the contents layer as running.
    switch (getRunningLayerId()) {
    case kStateFetch:
        if (_record == nullptr) {
            requestResult();
        }
        // The state moves on without waiting for the reply, so state 2 may find no contents layer
        // yet; its null check passes over that.
        changeRunningLayerId(kStatePlay);
        break;
    case kStatePlay:
        if (KWLayer* layer = contentsLayer()) {
            layer->setRunning(true);
        }
        break;
    default:
        break;
    }
    return nullptr;
}

KWLayer* ResultDirectionScene::contentsLayer() const
{
    engine::Array* stack = getContentsLayerStack();
    // The layer pushed last is the running one. The cast is unchecked, so the stack may hold
    // nothing but KWLayer objects.
    return stack != nullptr && stack->count() > 0 ? static_cast<KWLayer*>(stack->getLastObject()) : nullptr;
}

void ResultDirectionScene::openStore(engine::Node* node)
{
    toStore(node);
}

void ResultDirectionScene::retry(engine::Node*)
{
    requestResult();
}

// ---- alerts -----------------------------------------------------------------------------------

void ResultDirectionScene::showAlert(const std::string& message, engine::SEL_CALLFUNCN callback, const char* caption)
{
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, callback);
    if (alert == nullptr) {
        engine::Log::error(logTag(), "no alert could be made: " + message);
        return;
    }
    // A null caption leaves the button with the text the alert was created with.
    if (caption != nullptr) {
        alert->setButtonStringToYes(caption);
    }
    addChild(alert, kAlertZOrder);
}

void ResultDirectionScene::showRetryAlert(engine::SEL_CALLFUNCN callback)
{
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry"), callback);
}

void ResultDirectionScene::showContactAlert()
{
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry_Contact"),
              ENGINE_CALLFUNCN_SELECTOR(ResultDirectionScene::toTitle), kContactCaption);
}

void ResultDirectionScene::showStoreAlert()
{
    showAlert(std::string(kAppName) + HVWebLayerSupport::translate("Alert_LatestVersion") + kAppName +
                  HVWebLayerSupport::translate("Alert_MoveToStore"),
              ENGINE_CALLFUNCN_SELECTOR(ResultDirectionScene::openStore));
}

void ResultDirectionScene::handOverToMaintenance(KWJSON* reply)
{
    // The reply is handed over before the scene change is asked for, so it is in place whenever
    // the maintenance scene starts.
    MaintenanceScene::setDownloadJsonList(reply);
    SceneManager::sharedManager()->replace(scene_def::SCENE_MAINTENANCE);
}

void ResultDirectionScene::playMusic(int mappingNo)
{
    AudioManager* mapping = AudioManager::sharedManager();
    if (mapping == nullptr) {
        return;
    }
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->setBgmChangeFilePath(mapping->getFilenameWithMappingNo(mappingNo));
    audio->playSetBgm();
}

void ResultDirectionScene::startMusic()
{
    // Tested here so that the -1 of kKeepMusic does not reach the mapping table as if it were a
    // sound number.
    if (bgmMappingNo() != kKeepMusic) {
        playMusic(bgmMappingNo());
    }
}

// ---- the result document ----------------------------------------------------------------------

void ResultDirectionScene::requestResult()
{
    // The path comes from a link, perhaps a launch URL: only a path under the server root may
    // carry the login blob.
    const std::optional<std::string> path = BattleResultLinks::serverPathOf(accessUrl());
    if (!path) {
        engine::Log::warning(logTag(), "the result's access path is not a path on the game server; not requested");
        showContactAlert();
        return;
    }
    // Shown only after the path has passed, so the refusal above has no indicator to hide. From
    // here on a failed creation hides it below, otherwise onResultReply() does.
    Loading::show();
    KWHttpConnectionExt* request =
        KWHttpConnectionExt::createWithCallback(this, &ResultDirectionScene::onResultReply);
    if (request == nullptr) {
        Loading::dismiss();
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(ResultDirectionScene::retry));
        return;
    }
    // Zero is a real setting and is passed on; with the default of -1 the call is left out.
    if (resendCount() >= 0) {
        request->setRetryNum(resendCount());
    }
    request->httpConnectStartWithURL(*path);
}

void ResultDirectionScene::onResultReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    // Hidden before the branches, so that no alert below comes up behind the indicator.
    Loading::dismiss();
    if (response == nullptr || !response->isSucceed()) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(ResultDirectionScene::retry));
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    // A reply that arrived but is unreadable or empty is not offered for retry, unlike the failed
    // connection above.
    if (reply == nullptr || reply->getDataSize() <= 0) {
        showContactAlert();
        return;
    }
    // The -1 passed in equals none of the three codes, so if it comes back the default branch
    // shows the contact alert.
    switch (ReplyErrorCode::of(reply, -1)) {
    case kReplyOK:
        initialize(reply);
        return;
    case kReplyStore:
        showStoreAlert();
        return;
    case kReplyMaintenance:
        handOverToMaintenance(reply);
        return;
    default:
        showContactAlert();
        return;
    }
}

engine::Ref* ResultDirectionScene::createRecord(KWJSON*)
{
    // initialize() answers this null with the contact alert, so a subclass that shows a result
    // must override the hook.
    return nullptr;
}

KWLayer* ResultDirectionScene::createContentsLayer()
{
    return nullptr;
}

engine::Node* ResultDirectionScene::createMaskLayer()
{
    return nullptr;
}

void ResultDirectionScene::placeContentsLayer(KWLayer* layer)
{
    // The frame's own size and place for its contents: a square of the content scale at the
    // origin, placed by its middle.
    const float side = engine::Director::getInstance()->getContentScaleFactor();
    // With a scale factor of 2 the layer measures 2 by 2 and, its middle being at the origin,
    // spans -1 to 1 on both axes.
    layer->setContentSize(engine::Size(side, side));
    layer->setPosition(engine::Vec2(0.0f, 0.0f));
    layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    layer->ignoreAnchorPointForPosition(false);
}

void ResultDirectionScene::contentsLayerMissing()
{
    engine::Log::error(logTag(), "the result's contents layer could not be made");
    showContactAlert();
}

void ResultDirectionScene::initialize(KWJSON* json)
{
    // Two requests can overlap, for instance when state 1 asks again before the first reply is in.
    // The second good reply stops here instead of pushing another contents layer.
    if (json == nullptr || _record != nullptr) {
        return;
    }
    engine::Ref* record = createRecord(json);
    if (record == nullptr) {
        engine::Log::error(logTag(), "the result's record could not be made");
        showContactAlert();
        return;
    }
    // The hook returns an autoreleased object and setRecord() does not retain, so this is the
    // reference the scene keeps and later releases.
    record->retain();
    setRecord(record);
    // The record is set before any layer is made, so a hook that calls getRecord() already finds
    // it. It also stays set when the layer fails, until the scene exits.
    KWLayer* layer = createContentsLayer();
    if (layer == nullptr) {
        contentsLayerMissing();
        return;
    }
    placeContentsLayer(layer);
    pushContentsLayer(layer);
    if (engine::Node* mask = createMaskLayer()) {
        addToFooterLayer(mask);
    }
    Loading::dismiss();
    startMusic();
}
