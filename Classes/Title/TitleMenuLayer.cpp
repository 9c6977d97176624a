#include "Title/TitleMenuLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionExt.h"
#include "Connection/KWHttpConnectionVersion.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/File/KWFileUtils.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Save/SaveData.h"
#include "Core/Save/SaveDataManager.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Download/DownloadScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"
#include "Title/TitleMenuLayerLoader.h"
#include "Web/HVWebLayerSupport.h"
#include "Web/NativeSchemeAction.h"
#include "Web/NativeSchemeActionGenerator.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kTag = "TitleMenuLayer";
constexpr const char* kAppName = "DuskHollow";
constexpr const char* kContactCaption = "O K";
constexpr const char* kBattleSaveFile = "battle_data_json.plist";
constexpr const char* kStageEntry = "stage_data_dic";

constexpr int kReplyNothing = 0;
constexpr int kReplyDownload = 1;
constexpr int kReplyStore = 999996;
constexpr int kReplyMaintenance = 999998;

using Handler = void (TitleMenuLayer::*)(engine::Ref*, engine::Control::EventType);

struct Button {
    const char* selector;
    Handler handler;
};

const Button kButtons[] = {
    {"onPressButtonToData", &TitleMenuLayer::onPressButtonToData},
    {"onPressButtonToMail", &TitleMenuLayer::onPressButtonToMail},
    {"onPressButtonToHandOver", &TitleMenuLayer::onPressButtonToHandOver},
    {"onPressButtonToDeleteBattleData", &TitleMenuLayer::onPressButtonToDeleteBattleData},
    {"onPressButtonToBack", &TitleMenuLayer::onPressButtonToBack},
    {"onPressButtonToAccountInquiry", &TitleMenuLayer::onPressButtonToAccountInquiry},
    {"onPressButtonToCoinInquiry", &TitleMenuLayer::onPressButtonToCoinInquiry},
    {"onPressButtonToBugInquiry", &TitleMenuLayer::onPressButtonToBugInquiry},
    {"onPressButtonToRequestInquiry", &TitleMenuLayer::onPressButtonToRequestInquiry},
    {"onPressButtonToInquiryBack", &TitleMenuLayer::onPressButtonToInquiryBack},
};

std::string translate(const char* key)
{
    return HVWebLayerSupport::translate(key);
}

} // namespace

// ---- creation ---------------------------------------------------------------------------------

TitleMenuLayer* TitleMenuLayer::createFromCcbi()
{
    TitleMenuLayerLoader* loader = TitleMenuLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* layer = dynamic_cast<TitleMenuLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no title menu from ") + kLayoutFile);
        return nullptr;
    }
    // Later layouts that embed the menu find its loader.
    engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(kLoaderName, loader);
    layer->setAnimationManager(engine::AnimationManager::getFromNode(layer));
    return layer;
}

TitleMenuLayer::~TitleMenuLayer()
{
    KWHttpConnection::cancelCallbacksFor(this);
    setAnimationManager(nullptr);
}

void TitleMenuLayer::setAnimationManager(engine::AnimationManager* manager)
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = manager;
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

KWScene* TitleMenuLayer::ownScene() const
{
    auto* parentLayer = dynamic_cast<KWLayer*>(getParent());
    KWScene* scene = parentLayer != nullptr ? parentLayer->managedScene() : nullptr;
    for (engine::Node* up = getParent(); scene == nullptr && up != nullptr; up = up->getParent()) {
        scene = dynamic_cast<KWScene*>(up);
    }
    return scene;
}

void TitleMenuLayer::onEnter()
{
    KWLayer::onEnter();
    KWScene* scene = ownScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
        _keysTaken = true;
    }
}

void TitleMenuLayer::onExit()
{
    if (_keysTaken) {
        KWScene* scene = ownScene();
        if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
            keys->removeObserver(this);
        }
        _keysTaken = false;
    }
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    KWLayer::onExit();
}

// ---- bindings ---------------------------------------------------------------------------------

engine::MenuItemHandler TitleMenuLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler TitleMenuLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    for (const Button& button : kButtons) {
        if (selectorName == button.selector) {
            Handler handler = button.handler;
            return [this, handler](engine::Ref* sender, int event) {
                (this->*handler)(sender, static_cast<engine::Control::EventType>(event));
            };
        }
    }
    return {};
}

bool TitleMenuLayer::onAssignMember(engine::Ref*, const std::string&, engine::Node*)
{
    return false;
}

void TitleMenuLayer::completedAnimationSequenceNamed(const char* name)
{
    if (name != nullptr && std::string(name) == "End") {
        removeFromParent();
    }
}

// ---- buttons and keys -------------------------------------------------------------------------

void TitleMenuLayer::playDecideSound()
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

void TitleMenuLayer::runTimeline(const char* name)
{
    if (_animationManager == nullptr) {
        engine::Log::warning(kTag, std::string("no timelines: '") + name + "' cannot play");
        return;
    }
    _animationManager->runAnimationsForSequenceNamed(name);
}

bool TitleMenuLayer::isAlertShowing() const
{
    return getChildByTag(KWAlertLayer::kTagAlert) != nullptr;
}

void TitleMenuLayer::showAlert(const std::string& message, AlertCallback okCallback, AlertCallback closeCallback,
                               const std::string& okCaption)
{
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, okCallback, closeCallback);
    if (alert == nullptr) {
        engine::Log::warning(kTag, "an alert could not be shown");
        return;
    }
    if (!okCaption.empty()) {
        alert->setButtonStringToYes(okCaption.c_str());
    }
    addChild(alert);
}

void TitleMenuLayer::keyClick(int key)
{
    if (key != KEY_BACK) {
        return;
    }
    if (auto* alert = dynamic_cast<KWAlertLayer*>(getChildByTag(KWAlertLayer::kTagAlert))) {
        playDecideSound();
        alert->menuAlertClose(nullptr);
        return;
    }
    onPressButtonToBack(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
}

void TitleMenuLayer::onPressButtonToData(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    showAlert(translate("TitleMenuLayer_001"), ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onDataResetConfirmed),
              ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onAlertClosed));
}

void TitleMenuLayer::onPressButtonToDeleteBattleData(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    showAlert(translate("TitleMenuLayer_002"), ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onBattleDeleteConfirmed),
              ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onAlertClosed));
}

void TitleMenuLayer::onPressButtonToMail(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    runTimeline("IntroInquiry");
}

void TitleMenuLayer::onPressButtonToInquiryBack(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    runTimeline("EndInquiry");
}

void TitleMenuLayer::onPressButtonToBack(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    runTimeline("End");
}

void TitleMenuLayer::openInquiry(const char* uri)
{
    playDecideSound();
    NativeSchemeAction* action = NativeSchemeActionGenerator::createNativeSchemeActionWithUri(uri);
    if (action == nullptr) {
        engine::Log::warning(kTag, std::string("no native action for ") + uri);
        return;
    }
    action->execute();
}

void TitleMenuLayer::onPressButtonToAccountInquiry(engine::Ref*, engine::Control::EventType)
{
    openInquiry("native://mail/inquiry/1");
}

void TitleMenuLayer::onPressButtonToCoinInquiry(engine::Ref*, engine::Control::EventType)
{
    openInquiry("native://mail/inquiry/2");
}

void TitleMenuLayer::onPressButtonToBugInquiry(engine::Ref*, engine::Control::EventType)
{
    openInquiry("native://mail/inquiry/3");
}

void TitleMenuLayer::onPressButtonToRequestInquiry(engine::Ref*, engine::Control::EventType)
{
    openInquiry("native://mail/inquiry/4");
}

void TitleMenuLayer::onPressButtonToHandOver(engine::Ref*, engine::Control::EventType)
{
    const int now = static_cast<int>(std::floor(engine::Clock::nowSeconds()));
    if (_lastHandOverPress > 0) {
        if (now - _lastHandOverPress > kHandOverRearmSeconds) {
            _lastHandOverPress = 0;
        }
        return;
    }
    _lastHandOverPress = now;
    playDecideSound();
    SceneManager::sharedManager()->replace(scene_def::SCENE_WEB_TAKING_OVER);
}

void TitleMenuLayer::onAlertClosed(engine::Node*)
{
    playDecideSound();
}

// ---- data reset -------------------------------------------------------------------------------

void TitleMenuLayer::onDataResetConfirmed(engine::Node*)
{
    playDecideSound();
    Loading::show();
    scheduleOnce(ENGINE_SCHEDULE_SELECTOR(TitleMenuLayer::resetData), kResetDelaySeconds);
}

void TitleMenuLayer::resetData(float)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey("dataVersion", "0.0.0");
    store->setIntegerForKey("dataDlFinishCount", 0);
    store->setStringForKey("masterVersion", "0000.0000");
    store->flush();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->setMasterVersion("0000.0000");
    // Only the app data folder goes, and only when it is a real folder below the writable path:
    // without a writable path the helper would name the folder of the program itself.
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    const std::string appFolder = writable.empty() ? std::string() : KWFileUtils::writablePathForApp();
    if (appFolder.empty() || appFolder.size() <= writable.size() ||
        appFolder.compare(0, writable.size(), writable) != 0) {
        engine::Log::warning(kTag, "data reset: no app data folder inside the writable path; nothing deleted");
    } else if (!KWFileUtils::deleteDirectory(nullptr)) {
        engine::Log::warning(kTag, "data reset: the app data folder could not be deleted");
    }
    resources->clearResourcesCacheAll();
    Loading::dismiss();
    QOXScene::changePageById(kResourceUpdatePageId);
}

// ---- battle-data deletion ---------------------------------------------------------------------

std::string TitleMenuLayer::battleReportText(bool* saveExists)
{
    std::string report = "Faild load data.";
    SaveData* save = SaveData::create(kBattleSaveFile);
    const bool exists = save != nullptr && save->isExist();
    if (saveExists != nullptr) {
        *saveExists = exists;
    }
    if (!exists) {
        return report;
    }
    SaveDataManager* saves = SaveDataManager::create();
    if (saves != nullptr) {
        saves->load(save);
    }
    engine::Dictionary* data = saves != nullptr ? save->getDataDictionary() : nullptr;
    if (data == nullptr) {
        return report + " [path] " + save->getFullPath();
    }
    const engine::String* stage = data->valueForKey(kStageEntry);
    if (stage == nullptr || stage->getString().empty()) {
        return "no stage_data_dic";
    }
    return stage->getString();
}

void TitleMenuLayer::onBattleDeleteConfirmed(engine::Node*)
{
    deleteBattleData();
}

void TitleMenuLayer::deleteBattleData()
{
    bool saveExists = false;
    const std::string report = battleReportText(&saveExists);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("tutoBattleFLg", false);
    store->flush();
    if (BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager()) {
        battleData->deleteAll();
    }
    Battle::System::Destroy();
    ResourcesManager::sharedManager()->remakeDirectoryOfBattleTemp();
    playDecideSound();
    if (!saveExists) {
        runTimeline("End");
        return;
    }
    KWHttpConnectionExt* request = KWHttpConnectionExt::createWithCallback(this, &TitleMenuLayer::onBattleReportReply);
    if (request == nullptr) {
        runTimeline("End");
        return;
    }
    Loading::show();
    request->addPostParam(kBattleReportField, report);
    request->httpConnectStartWithURL(kBattleReportPath);
}

void TitleMenuLayer::onBattleReportReply(engine::HttpClient*, const engine::HttpResponse*)
{
    // The local data are gone whatever the server says.
    Loading::dismiss();
    runTimeline("End");
}

// ---- download list ----------------------------------------------------------------------------

void TitleMenuLayer::httpDownloadList()
{
    KWHttpConnectionVersion* request =
        KWHttpConnectionVersion::createWithCallback(this, &TitleMenuLayer::onDownloadListReply);
    if (request == nullptr) {
        onDownloadListReply(nullptr, nullptr);
        return;
    }
    request->httpConnectStart();
}

void TitleMenuLayer::onDownloadListReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (response == nullptr || !response->isSucceed()) {
        Loading::dismiss();
        showAlert(translate("ConnectionError_Retry"), ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onRetryDownloadList),
                  nullptr);
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (!HVWebLayerSupport::hasErrorCode(reply)) {
        Loading::dismiss();
        showAlert(translate("ConnectionError_Retry_Contact"), ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onBackToTitle),
                  nullptr, kContactCaption);
        return;
    }
    const int code = ReplyErrorCode::of(reply, -1);
    if (code == kReplyNothing) {
        return;
    }
    Loading::dismiss();
    switch (code) {
    case kReplyDownload:
        DownloadScene::setDownloadList(reply);
        SceneManager::sharedManager()->replace(scene_def::SCENE_DOWNLOAD);
        return;
    case kReplyStore:
        showAlert(std::string(kAppName) + translate("Alert_LatestVersion") + kAppName + translate("Alert_MoveToStore"),
                  ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onOpenStore), nullptr);
        return;
    case kReplyMaintenance:
        MaintenanceScene::setDownloadJsonList(reply);
        SceneManager::sharedManager()->replace(scene_def::SCENE_MAINTENANCE);
        return;
    default: {
        char message[512];
        std::snprintf(message, sizeof message, "%s\n \nerror:%d", translate("ConnectionError_Retry").c_str(), code);
        showAlert(message, ENGINE_CALLFUNCN_SELECTOR(TitleMenuLayer::onRetryDownloadList), nullptr);
        return;
    }
    }
}

void TitleMenuLayer::onRetryDownloadList(engine::Node*)
{
    httpDownloadList();
}

void TitleMenuLayer::onOpenStore(engine::Node*)
{
    quorel::plugin::PlatformSupport::openStore(KWScene::getStorePackageId());
}

void TitleMenuLayer::onBackToTitle(engine::Node*)
{
    setAnimationManager(nullptr);
    playDecideSound();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}
