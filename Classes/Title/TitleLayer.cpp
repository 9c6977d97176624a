/*
 * Steps the title through its start-up work, then turns a start tap into a version check and a
 * change of scene. Each update runs one phase; registration is the phase that waits for a server
 * answer, and its reply handler moves the phase on. A start tap fetches the advertising id, whose
 * arrival sends the version check, whose reply picks the next scene or an alert. Alert buttons
 * call back into the same request methods, so a retry takes the normal path. Answers bound to this
 * layer are dropped in onExit, which also rewinds a registration still waiting.
 */
#include "Title/TitleLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/HttpConnector.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/KWHttpConnectionPreMember.h"
#include "Connection/KWHttpConnectionVersion.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Connection/RegistrationKeys.h"
#include "Connection/ReplyErrorCode.h"
#include "Connection/ServerSettings.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"
#include "Title/TitleLayerLoader.h"
#include "Title/TitleMenuLayer.h"
#include "Web/AccountSwitch.h"

#include "engine/base/Base64.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"

#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

constexpr const char* kTag = "TitleLayer";
constexpr const char* kSelectorGameStart = "onPressButtonToGameStart";
constexpr const char* kSelectorHandover = "onPressButtonToHandover";
constexpr const char* kSelectorDebug = "onPressButtonToDebug";
constexpr const char* kMemberIdPrefix = "id";
constexpr const char* kAppName = "DuskHollow";
constexpr const char* kContactButtonCaption = "O K";
constexpr const char* kErrorUnreadable = "error:0001";
constexpr const char* kErrorNoResponse = "error:0002";
constexpr const char* kBlankLine = "\n \n";
// What a device that never registered holds as its login blob, if anything.
constexpr const char* kNoLoginData = "nothing";

// Stored entries.
constexpr const char* kLoginDataKey = "preRequestData";
constexpr const char* kUserIdKey = "userId";
constexpr const char* kNewInstallFlagKey = "eeafNewFlg";
constexpr const char* kPushNoticeIdKey = "pushNoticeId";
constexpr const char* kTutorialBattleFlagKey = "tutoBattleFLg";

// The codes with a branch of their own in the reply handlers. REPLY_RESOURCE_UPDATE has one in the
// version check alone; as a registration answer it falls to the default branch and offers a retry.
enum ReplyCode : int {
    REPLY_OK = 0,
    REPLY_RESOURCE_UPDATE = 1,
    REPLY_STORE_UPDATE = 999996,
    REPLY_MAINTENANCE = 999998,
};

// The code a reply without one reads as.
constexpr int kNoErrorCode = -1;

std::string translate(const char* key)
{
    return StringTranslator::sharedInstance()->getString(key);
}

// The reply of a game-API request decoded (Base64, then JSON); null when there is no whole 2xx
// reply or it does not decode.
KWJSON* decodeReply(const engine::HttpResponse* response)
{
    if (response == nullptr || !response->isSucceed()) {
        return nullptr;
    }
    auto bytes = engine::Base64::decode(response->getResponseDataString());
    if (!bytes) {
        return nullptr;
    }
    return KWJSON::createWithJSONString(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

// Tells a request that got no good answer from one whose answer does not decode; decodeReply gives
// null for both. The version check relies on the difference to show error:0002 for the first and
// error:0001 for the second.
bool responded(const engine::HttpResponse* response)
{
    return response != nullptr && response->isSucceed();
}

// The reply's "error_cd"; kNoErrorCode for a missing or empty document, one without it, or one
// whose value is not a code.
int errorCodeOf(KWJSON* reply)
{
    // onVersionReply recognises an unreadable reply by comparing with kNoErrorCode, so
    // ReplyErrorCode's own mark must stay the same number.
    static_assert(kNoErrorCode == ReplyErrorCode::kUnreadable);
    return ReplyErrorCode::of(reply, kNoErrorCode);
}

std::string crashLogFullPath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + TitleLayer::kCrashLogFile;
}

} // namespace

// ---- creation ---------------------------------------------------------------------------------

TitleLayer* TitleLayer::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    TitleLayerLoader* loader = TitleLayerLoader::create();
    // A missing manager, a failed load and a root of another class all end as a null layer,
    // because dynamic_cast of null is null, so one check covers the three.
    engine::Node* root = resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* layer = dynamic_cast<TitleLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("createFromCcbi: no title layer from ") + kLayoutFile);
        return nullptr;
    }
    layer->setAnimationManager(engine::AnimationManager::getFromNode(layer));
    return layer;
}

TitleLayer::~TitleLayer()
{
    // Requests made with this layer as callback target would otherwise call into a destroyed
    // object when their answer comes.
    KWHttpConnection::cancelCallbacksFor(this);
    setAnimationManager(nullptr);
    for (engine::Label*& label : _idLabels) {
        if (label != nullptr) {
            label->release();
            label = nullptr;
        }
    }
    // Balances the retain in reportNewInstall; the connector exists only if that report got as far
    // as making it.
    if (_connector != nullptr) {
        _connector->release();
    }
}

void TitleLayer::setAnimationManager(engine::AnimationManager* manager)
{
    // The old manager lets go before the new one is set. Passing the manager already held is fine:
    // its delegate is cleared and then set to this layer again.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = manager;
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

engine::Label* TitleLayer::getIdLabel(int number) const
{
    // Numbers count from 1 as in the layout names, slots from 0: label 5 is in slot 4, while 0 and
    // 6 give null.
    if (number < 1 || number > kIdLabelCount) {
        return nullptr;
    }
    return _idLabels[static_cast<std::size_t>(number - 1)];
}

void TitleLayer::setIdLabel(int number, engine::Label* label)
{
    if (number < 1 || number > kIdLabelCount) {
        return;
    }
    engine::Label*& slot = _idLabels[static_cast<std::size_t>(number - 1)];
    // Retain comes before release so that setting the label a slot already holds cannot drop its
    // last reference in between.
    if (label != nullptr) {
        label->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = label;
}

// ---- the stage --------------------------------------------------------------------------------

void TitleLayer::onEnter()
{
    KWLayer::onEnter();
    // onExit clears the delegate but keeps the pointer, so a layer that comes back has to register
    // itself again.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
    if (KeyEventHandleLayer* keys = keyEventLayer()) {
        keys->addObserver(this);
    }
    showUserId();
    uploadCrashLog();
}

void TitleLayer::onEnterTransitionDidFinish()
{
    KWLayer::onEnterTransitionDidFinish();
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    audio->setBgmChangeFilePath(AudioManager::sharedManager()->getFilenameWithMappingNo(1));
    audio->playSetBgm();
    // Only a layer still in its first phase moves on here. One that returns to the stage keeps its
    // phase, so the clean-up is not run a second time.
    if (_phase == PHASE_WAIT_TRANSITION) {
        _phase = PHASE_CLEAN_UP;
    }
    scheduleUpdate();
}

void TitleLayer::onExit()
{
    unscheduleUpdate();
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    if (KeyEventHandleLayer* keys = keyEventLayer()) {
        keys->removeObserver(this);
    }
    // Off stage nothing may reach the layer: a reply would otherwise change the scene from a title
    // that is no longer shown.
    KWHttpConnection::cancelCallbacksFor(this);
    quorel::plugin::PlatformSupport::forgetAdvertisingIdReceiver(this);
    // The answer that would have ended PHASE_REGISTERING has just been cancelled. Without this
    // step back a layer that returns would wait in that phase for good; from PHASE_REGISTRATION it
    // checks the stored login and sends the request again if needed.
    if (_phase == PHASE_REGISTERING) {
        _phase = PHASE_REGISTRATION;
    }
    KWLayer::onExit();
}

KWScene* TitleLayer::ownScene() const
{
    // The managing scene wins; the parents are searched only when there is none, and the walk
    // stops at the first KWScene it meets.
    KWScene* scene = managedScene();
    for (engine::Node* up = getParent(); scene == nullptr && up != nullptr; up = up->getParent()) {
        scene = dynamic_cast<KWScene*>(up);
    }
    return scene;
}

KeyEventHandleLayer* TitleLayer::keyEventLayer() const
{
    KWScene* scene = ownScene();
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

void TitleLayer::toMaintenance(KWJSON* reply)
{
    KWScene* scene = ownScene();
    if (scene == nullptr) {
        engine::Log::warning(kTag, "the maintenance notice cannot be shown: the title is on no scene");
        return;
    }
    scene->toMaintenance(reply);
}

void TitleLayer::showUserId()
{
    // Reads the stored id afresh, so it has to run again after a registration. With no id stored
    // the labels keep the text they have.
    const std::string userId = engine::SecureStore::getInstance()->getStringForKey(kUserIdKey);
    if (userId.empty()) {
        return;
    }
    for (engine::Label* label : _idLabels) {
        if (label != nullptr) {
            label->setString("ID:" + userId);
        }
    }
}

// ---- phases -----------------------------------------------------------------------------------

void TitleLayer::update(float dt)
{
    KWLayer::update(dt);
    stepPhase();
}

// Moves at most one phase a call. For a registered device the phases run 1, 2, 3, 4, 6, 7, so the
// start button works five steps after the transition. For a new device the walk stops at 5 until
// onPreMemberReply sets 6.
void TitleLayer::stepPhase()
{
    switch (_phase) {
    case PHASE_WAIT_TRANSITION:
        // Until the fade has ended nothing runs: the scene steps its running layer from its first
        // frame, and jumping ahead here would skip the clean-up and the registration.
        return;
    case PHASE_CLEAN_UP:
        cleanUpOldBattleSave();
        _phase = PHASE_BANNER;
        return;
    case PHASE_BANNER:
        _phase = PHASE_NEW_INSTALL;
        return;
    case PHASE_NEW_INSTALL:
        reportNewInstall();
        _phase = PHASE_REGISTRATION;
        return;
    case PHASE_REGISTRATION:
        if (isRegistrationNeeded()) {
            // Set before the request goes out, so the next step does not send a second one and a
            // phase set by the answer is not overwritten afterwards.
            _phase = PHASE_REGISTERING;
            registerPreMember();
            return;
        }
        _phase = PHASE_REGISTERED;
        return;
    case PHASE_REGISTERING:
        // The registration's answer moves on.
        return;
    case PHASE_REGISTERED:
        _phase = PHASE_READY;
        return;
    default:
        return;
    }
}

void TitleLayer::cleanUpOldBattleSave()
{
    const std::string path =
        engine::FileUtils::getInstance()->getWritablePath() + BattleDataManager::kBattleJsonFileName;
    const std::int64_t modified = quorel::plugin::PlatformSupport::getTimeFromFile(path);
    SaveDataManager* saves = SaveDataManager::create();
    // The save is left alone when its age cannot be judged for want of a SaveDataManager, as well
    // as when it is too recent.
    if (saves == nullptr || !saves->isThreeDayPassed(static_cast<std::time_t>(modified))) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // gotoNextScene looks at this flag before anything else, so leaving it set would send the
    // player to the tutorial battle after the save was deleted.
    store->setBoolForKey(kTutorialBattleFlagKey, false);
    store->flush();
    // The data manager is obtained from the battle system, so the files are deleted through it
    // before the system is torn down.
    if (BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager()) {
        battleData->deleteAll();
    }
    Battle::System::Destroy();
}

void TitleLayer::reportNewInstall()
{
    // A stored login means the device is not new. This phase has to come before registration,
    // which stores a login and would make every device look known.
    if (!engine::SecureStore::getInstance()->getStringForKey(kLoginDataKey).empty()) {
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The flag is written before the id is checked and the connector made, so it is set even when
    // the report itself cannot be sent.
    store->setBoolForKey(kNewInstallFlagKey, true);
    store->flush();
    const std::string deviceId = quorel::plugin::PlatformSupport::getUniqueID();
    // The id becomes part of the path: one that could change the path is not sent.
    if (!ServerSettings::isSafePathSegment(deviceId)) {
        engine::Log::warning(kTag, "new-install report not sent: the device id cannot be one path segment");
        return;
    }
    if (_connector == nullptr) {
        _connector = HttpConnector::create();
        if (_connector == nullptr) {
            engine::Log::warning(kTag, "new-install report not sent: no connector");
            return;
        }
        // Kept in a member beyond this call, so the layer holds its own reference until the
        // destructor releases it.
        _connector->retain();
    }
    QOXHttpConnection::RequestParam param;
    param.path = std::string(kNewInstallPath) + deviceId;
    param.tag = kNewInstallTag;
    param.requestType = KWHttpConnection::kRequestTypeGet;
    _connector->startUnidirection(param);
}

bool TitleLayer::isRegistrationNeeded()
{
    // The default makes an absent entry read like the stored placeholder, so absent, empty and
    // "nothing" all lead to a registration.
    const std::string loginData = engine::SecureStore::getInstance()->getStringForKey(kLoginDataKey, kNoLoginData);
    return loginData.empty() || loginData == kNoLoginData;
}

// ---- the crash log ----------------------------------------------------------------------------

std::string TitleLayer::crashLogText(const std::string& log)
{
    // The early return also keeps the subtraction below from wrapping around.
    if (log.size() <= kCrashLogMaxBytes) {
        return log;
    }
    // For a log of 70000 bytes the limit of 65536 puts the start at 4464. If bytes 4464 and 4465
    // both have the form 10xxxxxx, they are the tail of a cut character; the start moves to 4466
    // and 65534 bytes go out.
    std::size_t start = log.size() - kCrashLogMaxBytes;
    // Continuation bytes of a UTF-8 sequence are skipped, so the text starts on a whole character.
    while (start < log.size() && (static_cast<unsigned char>(log[start]) & 0xC0) == 0x80) {
        ++start;
    }
    return log.substr(start);
}

void TitleLayer::uploadCrashLog()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // With no writable path the full path would shrink to a bare file name, which could be looked
    // up somewhere else.
    if (files->getWritablePath().empty()) {
        return;
    }
    const std::string path = crashLogFullPath();
    if (!files->isFileExist(path)) {
        return;
    }
    // Its callback is keyed below by the address of kCrashLogField instead of by a layer, so
    // cancelCallbacksFor(this) in onExit does not drop it. The lambda holds its own copy of the
    // path and touches no layer.
    KWHttpConnectionExt* request = KWHttpConnectionExt::create();
    if (request == nullptr) {
        engine::Log::warning(kTag, "the crash log could not be sent: no request");
        return;
    }
    request->addPostParam(kCrashLogField, crashLogText(files->getStringFromFile(path)));
    // The answer deletes the file whether or not the title is still there, and only when the
    // server took the log: a log that did not arrive is sent again on the next title.
    request->setCallback(&kCrashLogField, [path](engine::HttpClient*, const engine::HttpResponse* response) {
        // A failed request or an unreadable reply gives kNoErrorCode here, so the file is removed
        // only on an explicit 0.
        if (errorCodeOf(decodeReply(response)) != REPLY_OK) {
            engine::Log::info(kTag, "the crash log was not taken; it is kept for the next title");
            return;
        }
        engine::FileUtils::getInstance()->removeFile(path);
    });
    request->httpConnectStartWithURL(kCrashLogPath);
}

// ---- bindings ---------------------------------------------------------------------------------

engine::MenuItemHandler TitleLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler TitleLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    using Handler = void (TitleLayer::*)(engine::Ref*, engine::Control::EventType);
    // The names share one signature, so a single lambda can serve whichever method was chosen. It
    // holds a plain pointer to this layer and must not be called after the layer is gone.
    Handler handler = nullptr;
    if (selectorName == kSelectorGameStart) {
        handler = &TitleLayer::onPressButtonToGameStart;
    } else if (selectorName == kSelectorHandover) {
        handler = &TitleLayer::onPressButtonToHandover;
    } else if (selectorName == kSelectorDebug) {
        handler = &TitleLayer::onPressButtonToDebug;
    }
    if (handler == nullptr) {
        return {};
    }
    return [this, handler](engine::Ref* sender, int event) {
        (this->*handler)(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool TitleLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // rfind with position 0 can match only at the start of the name, which makes it a prefix test.
    if (target != this || memberName.rfind(kMemberIdPrefix, 0) != 0) {
        return false;
    }
    const std::string number = memberName.substr(std::string(kMemberIdPrefix).size());
    // Takes exactly one digit from 1 to 5. "id3" fills label 3; "id6" fails because '6' is not
    // below '1' + 5, and "id10" fails on its length.
    if (number.size() != 1 || number[0] < '1' || number[0] >= '1' + kIdLabelCount) {
        return false;
    }
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label == nullptr) {
        engine::Log::warning(kTag, "the layout's " + memberName + " is not a label");
        return false;
    }
    setIdLabel(number[0] - '0', label);
    return true;
}

void TitleLayer::completedAnimationSequenceNamed(const char*)
{
}

// ---- buttons and keys -------------------------------------------------------------------------

void TitleLayer::playDecideSound()
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

bool TitleLayer::isAlertShowing() const
{
    // Finds the box by tag among this layer's own children, which is where showAlert puts it.
    return getChildByTag(KWAlertLayer::kTagAlert) != nullptr;
}

void TitleLayer::onPressButtonToGameStart(engine::Ref*, engine::Control::EventType)
{
    if (isAlertShowing() || _phase != PHASE_READY) {
        return;
    }
    const int now = static_cast<int>(std::floor(engine::Clock::nowSeconds()));
    // Zero means armed. After a start at second 100, a tap at 102 is dropped because 2 is not more
    // than 2. A tap at 103 sets the value back to 0 but starts nothing itself; the tap after that
    // starts the next check.
    if (_lastStartPress > 0) {
        // One tap starts one check; a tap well after it re-arms the button for the next one.
        if (now - _lastStartPress > kStartRearmSeconds) {
            _lastStartPress = 0;
        }
        return;
    }
    _lastStartPress = now;
    playDecideSound();
    // The indicator goes up before the platform is asked, so it covers the wait for the id as well
    // as the version request.
    Loading::show();
    quorel::plugin::PlatformSupport::fetchAdvertisingId(this);
}

void TitleLayer::onPressButtonToHandover(engine::Ref*, engine::Control::EventType)
{
    if (isAlertShowing()) {
        return;
    }
    playDecideSound();
    if (TitleMenuLayer* menu = TitleMenuLayer::createFromCcbi()) {
        addChild(menu);
    }
}

void TitleLayer::onPressButtonToDebug(engine::Ref*, engine::Control::EventType)
{
}

void TitleLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    playDecideSound();
    // An open alert is closed and the method ends there, so repeated back presses do not pile up
    // quit questions.
    if (auto* alert = dynamic_cast<KWAlertLayer*>(getChildByTag(KWAlertLayer::kTagAlert))) {
        alert->menuAlertClose(nullptr);
        return;
    }
    showAlert(translate("TitleLayer_001"), ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onQuit),
              ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onAlertDismissed));
}

void TitleLayer::onReceiveAdvertisingId(const std::string& id, bool ok)
{
    // The check goes ahead even when ok is false. Both values are kept because a retry sends them
    // again without asking the platform anew.
    _advertisingId = id;
    _advertisingFlag = ok;
    confirmVersion();
}

// ---- registration -----------------------------------------------------------------------------

void TitleLayer::registerPreMember()
{
    KWHttpConnectionPreMember* request =
        KWHttpConnectionPreMember::createWithCallback(this, &TitleLayer::onPreMemberReply);
    // The phase stays at PHASE_REGISTERING after a failure, so update does not resend on its own;
    // the alert's button does.
    if (request == nullptr) {
        engine::Log::warning(kTag, "registerPreMember: the request could not be made");
        showRetryRegistrationAlert();
        return;
    }
    request->httpConnectStart();
}

void TitleLayer::onPreMemberReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (!responded(response)) {
        showRetryRegistrationAlert();
        return;
    }
    KWJSON* reply = decodeReply(response);
    switch (errorCodeOf(reply)) {
    case REPLY_OK:
        // Dereferencing is sound here: a null reply would have read as kNoErrorCode, not 0. The
        // types are checked before anything is stored, so a malformed reply leaves the stored
        // login as it was.
        if (!RegistrationKeys::areWellTyped(*reply)) {
            showRetryRegistrationAlert();
            return;
        }
        // The body is passed on as received, still in Base64; the decoded reply supplies the
        // separate fields.
        storeCredentials(response->getResponseDataString(), reply);
        _phase = PHASE_REGISTERED;
        return;
    // This branch and the maintenance one leave the phase at PHASE_REGISTERING, so the start
    // button stays locked.
    case REPLY_STORE_UPDATE:
        showStoreAlert(std::string(kAppName) + translate("Alert_LatestVersion") + kAppName +
                       translate("Alert_MoveToStore"));
        return;
    case REPLY_MAINTENANCE:
        toMaintenance(reply);
        return;
    default:
        showRetryRegistrationAlert();
        return;
    }
}

bool TitleLayer::storeRegistration(const std::string& body, KWJSON* reply)
{
    // Without a decoded reply only the body is filled in and the other login fields are empty.
    return AccountSwitch::storeLogin(reply != nullptr ? AccountSwitch::Login::fromReply(body, *reply)
                                                      : AccountSwitch::Login{body, "", "", "", ""});
}

void TitleLayer::storeCredentials(const std::string& body, KWJSON* reply)
{
    if (!storeRegistration(body, reply)) {
        // The session goes on with them in memory; the next start registers again.
        engine::Log::warning(kTag, "the new login could not be written; it lasts for this run only");
    }
    showUserId();
}

void TitleLayer::showRetryRegistrationAlert()
{
    showAlert(translate("ConnectionError_Retry"), ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onRetryRegistration), nullptr);
}

void TitleLayer::onRetryRegistration(engine::Node*)
{
    playDecideSound();
    // Sends directly, since stepPhase does nothing while the phase is PHASE_REGISTERING.
    registerPreMember();
}

// ---- version check ----------------------------------------------------------------------------

void TitleLayer::confirmVersion()
{
    Loading::show();
    KWHttpConnectionVersion* request = KWHttpConnectionVersion::createWithCallback(this, &TitleLayer::onVersionReply);
    if (request == nullptr) {
        engine::Log::warning(kTag, "confirmVersion: the request could not be made");
        // A request that could not be made is handled like one without an answer: the null
        // response takes the error:0002 path, which also dismisses the indicator shown above.
        onVersionReply(nullptr, nullptr);
        return;
    }
    request->setAdvertisingInfo({_advertisingId, _advertisingFlag});
    request->httpConnectStart();
}

void TitleLayer::onVersionReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (!responded(response)) {
        Loading::dismiss();
        showRetryVersionAlert(translate("ConnectionError_Retry_Confirm") + kBlankLine + kErrorNoResponse);
        return;
    }
    KWJSON* reply = decodeReply(response);
    const int code = errorCodeOf(reply);
    // An unreadable reply offers no retry button, just a box to dismiss. It returns before the
    // push notice id is touched.
    if (code == kNoErrorCode) {
        Loading::dismiss();
        showAlert(translate("ConnectionError_Retry_Contact") + kBlankLine + kErrorUnreadable,
                  ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onAlertDismissed), nullptr, kContactButtonCaption);
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Any reply with a readable code clears the notice id, error codes included; the two early
    // returns above keep it.
    store->setStringForKey(kPushNoticeIdKey, "");
    store->flush();
    if (code == REPLY_OK) {
        // The busy indicator stays up for the next scene.
        gotoNextScene();
        return;
    }
    Loading::dismiss();
    switch (code) {
    case REPLY_RESOURCE_UPDATE:
        QOXScene::changePageById(kResourceUpdatePageId);
        return;
    case REPLY_STORE_UPDATE:
        showStoreAlert(translate("Alert_LatestVersion") + translate("Alert_MoveToStore"));
        return;
    case REPLY_MAINTENANCE:
        toMaintenance(reply);
        return;
    default:
        // A code without a branch is shown to the player as it came: 500 gives "error:500" under
        // the retry text.
        showRetryVersionAlert(translate("ConnectionError_Retry_Confirm") + kBlankLine +
                              "error:" + std::to_string(code));
        return;
    }
}

void TitleLayer::showRetryVersionAlert(const std::string& message)
{
    showAlert(message, ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onRetryVersionCheck),
              ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onAlertDismissed));
}

void TitleLayer::onRetryVersionCheck(engine::Node*)
{
    // Goes straight to the request, past the start button's phase and timing checks, and reuses
    // the advertising id already held.
    playDecideSound();
    confirmVersion();
}

void TitleLayer::gotoNextScene()
{
    SceneManager* scenes = SceneManager::sharedManager();
    // The flag outranks any saved battle. With it clear, the save's own kind decides between the
    // two battle scenes, and a missing data manager or save leads to the web scene.
    if (engine::UserDefault::getInstance()->getBoolForKey(kTutorialBattleFlagKey, false)) {
        scenes->replace(scene_def::SCENE_BATTLE_TUTORIAL);
        return;
    }
    BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager();
    if (battleData != nullptr && battleData->isSaveData()) {
        scenes->replace(battleData->isTutorialOfSaveData() ? scene_def::SCENE_BATTLE_TUTORIAL
                                                           : scene_def::SCENE_BATTLE);
        return;
    }
    scenes->replace(scene_def::SCENE_WEB);
}

// ---- alerts -----------------------------------------------------------------------------------

KWAlertLayer* TitleLayer::showAlert(const std::string& message, AlertCallback okCallback, AlertCallback closeCallback,
                                    const std::string& okCaption)
{
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, okCallback, closeCallback);
    if (alert == nullptr) {
        engine::Log::warning(kTag, "an alert could not be shown");
        return nullptr;
    }
    // An empty caption leaves the button with the text the alert gave it.
    if (!okCaption.empty()) {
        alert->setButtonStringToYes(okCaption.c_str());
    }
    addChild(alert);
    return alert;
}

void TitleLayer::showStoreAlert(const std::string& message)
{
    showAlert(message, ENGINE_CALLFUNCN_SELECTOR(TitleLayer::onOpenStore), nullptr);
}

void TitleLayer::onOpenStore(engine::Node*)
{
    playDecideSound();
    quorel::plugin::PlatformSupport::openStore(KWScene::getStorePackageId());
}

void TitleLayer::onQuit(engine::Node*)
{
    playDecideSound();
    engine::Director::getInstance()->end();
}

// Empty but needed: as closeCallback it gives an alert its close button, and as okCallback it
// serves a box that only informs.
void TitleLayer::onAlertDismissed(engine::Node*)
{
}
