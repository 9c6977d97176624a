#include "Download/DownloadLayer.h"

#include "Connection/KWHttpConnection.h"
#include "Connection/KWHttpConnectionSendVersion.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Download/Download.h"
#include "Download/DownloadLayerLoader.h"
#include "Download/DownloadScene.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/DownloadProgressReporter.h"
#include "Resource/Update/DownloadResumePoint.h"
#include "Resource/Update/GameEntry.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "DownloadLayer";
constexpr const char* kContactCaption = "O K";
// The finish button takes one tap; a tap more than this many seconds after it clears the record.
constexpr float kFinishTapSeconds = 2.0f;

} // namespace

DownloadLayer* DownloadLayer::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root = resources->loadCcbi(kLayoutFile, kLoaderName, DownloadLayerLoader::create());
    auto* layer = dynamic_cast<DownloadLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no download screen from ") + kLayoutFile);
        return nullptr;
    }
    layer->_animationManager = engine::AnimationManager::getFromNode(layer);
    if (layer->_animationManager != nullptr) {
        layer->_animationManager->setDelegate(layer);
    }
    if (!engine::SecureStore::getInstance()->getStringForKey("preRequestData").empty()) {
        layer->startDownload();
    } else {
        // The device's registration from this screen is not built: without a login there is
        // nothing to report a download to, so nothing starts.
        engine::Log::warning(kTag, "no login data: the download does not start");
    }
    return layer;
}

DownloadLayer::DownloadLayer() = default;

DownloadLayer::~DownloadLayer()
{
    KWHttpConnection::cancelCallbacksFor(this);
    if (_downloader) {
        _downloader->cancelDownload();
        _downloader->setCompleteFileDownloadCallBack(nullptr, nullptr);
        _downloader->setFinishCallBack(nullptr, nullptr);
    }
}

bool DownloadLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    quorel::plugin::PlatformSupport::keepScreenAndSave(true);
    if (!engine::UserDefault::getInstance()->getBoolForKey("tutoClearFlg", false)) {
        _reporter = std::make_unique<Resource::DownloadProgressReporter>();
    }
    return true;
}

void DownloadLayer::onEnter()
{
    KWLayer::onEnter();
    const std::string music = AudioManager::sharedManager()->getFilenameWithMappingNo(1);
    if (!music.empty()) {
        KWAudioEngine::sharedInstance()->setBgmChangeFilePath(music);
        KWAudioEngine::sharedInstance()->playSetBgm();
    }
    _gauge.start();
    scheduleUpdate();
}

void DownloadLayer::onExit()
{
    unscheduleUpdate();
    KWLayer::onExit();
    AudioManager::sharedManager()->init();
}

void DownloadLayer::update(float dt)
{
    _time += dt;
    if (!_downloading) {
        return;
    }
    updateDisplay();
    watchStall();
}

void DownloadLayer::startDownload()
{
    KWJSON* list = DownloadScene::getDownloadList();
    engine::Ref* parsed = list != nullptr ? KWJSON::dictionaryWithJson(list->getJsonData().get()) : nullptr;
    _urls = Resource::DownloadListFile::makeUrls(dynamic_cast<engine::Dictionary*>(parsed),
                                                 Resource::DownloadListFile::currentSizeFolder("s"));
    _downloader = Download::create();
    if (_urls.empty() || !_downloader) {
        // Nothing to fetch would leave the gauge standing for ever: straight on into the game.
        engine::Log::warning(kTag, "the download list names no archive; the game goes on");
        Resource::GameEntry::enter(true);
        return;
    }
    for (const std::string& url : _urls) {
        _downloader->addDownloadFile(url);
    }
    _downloader->setCompleteFileDownloadCallBack(this,
                                                 ENGINE_CALLFUNCO_SELECTOR(DownloadLayer::onDownloadCompleteFile));
    _downloader->setFinishCallBack(this, ENGINE_CALLFUNC_SELECTOR(DownloadLayer::onDownloadFinish));
    _downloader->setFinishDownloadCount(Resource::DownloadResumePoint::load(_urls));
    _downloader->execDownload();
    _downloading = true;
    if (_downloader->getNumFinishDownloadFiles() == 0) {
        reportProgress();
    }
}

void DownloadLayer::updateDisplay()
{
    if (!_downloader) {
        return;
    }
    const int total = static_cast<int>(_urls.size());
    const int finished = _downloader->getNumFinishDownloadFiles();
    const float rate = computeRate(total, _downloader->getProgressOfCurrentFile(), finished);
    _gauge.show(rate, percentText(rate), countText(finished, total));
}

void DownloadLayer::watchStall()
{
    const int finished = _downloader ? _downloader->getNumFinishDownloadFiles() : 0;
    if (_stallAlertShown || finished >= static_cast<int>(_urls.size())) {
        return;
    }
    if (_stallWindowStart < 0.0f) {
        _stallWindowStart = _time;
        _stallMark = std::max(_stallMark, finished);
        return;
    }
    if (_time - _stallWindowStart <= kStallWindowSeconds) {
        return;
    }
    _stallWindowStart = -1.0f;
    if (finished <= _stallMark) {
        showStallAlert();
    }
}

void DownloadLayer::showStallAlert()
{
    KWAlertLayer* alert = displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onStallAlertClosed),
                                              HVWebLayerSupport::translate("DownloadLayer_001"),
                                              HVWebLayerSupport::translate("KWAlertLayer_001"));
    if (alert != nullptr) {
        alert->setTag(kStallAlertTag);
        _stallAlertShown = true;
    }
}

void DownloadLayer::removeStallAlert()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (engine::Node* alert = scene != nullptr ? scene->getChildByTag(kStallAlertTag) : nullptr) {
        alert->removeFromParent();
    }
    _stallAlertShown = false;
    _stallWindowStart = -1.0f;
}

void DownloadLayer::onStallAlertClosed(engine::Node*)
{
    _stallAlertShown = false;
    _stallWindowStart = -1.0f;
}

void DownloadLayer::onDownloadCompleteFile(engine::Ref* url)
{
    if (auto* text = dynamic_cast<engine::String*>(url)) {
        _downloadedVersion = Download::getVersionFromUrl(text->getString());
    }
    const int finished = _downloader->getNumFinishDownloadFiles();
    Resource::DownloadResumePoint::save(_urls, finished);
    if (finished % CONNECTION_INTERVAL_FOR_PROGRESS == 0) {
        reportProgress();
    }
}

void DownloadLayer::onDownloadFinish()
{
    updateDisplay();
    _downloading = false;
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
    AudioManager* audio = AudioManager::sharedManager();
    audio->init();
    audio->preloadForGameStartup();
    sendVersionReport();
    reportProgress();
}

void DownloadLayer::reportProgress()
{
    if (_reporter && _downloader) {
        _reporter->reportNow(_downloader->getNumFinishDownloadFiles(), static_cast<int>(_urls.size()));
    }
}

void DownloadLayer::sendVersionReport()
{
    KWHttpConnectionSendVersion* request =
        KWHttpConnectionSendVersion::createWithCallback(this, &DownloadLayer::onVersionReply);
    if (request == nullptr) {
        onVersionReply(nullptr, nullptr);
        return;
    }
    request->setDataVersion(_downloadedVersion);
    request->httpConnectStart();
}

void DownloadLayer::onVersionReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    removeStallAlert();
    if (response == nullptr || !response->isSucceed()) {
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryVersionReport),
                            HVWebLayerSupport::translate("ConnectionError_Retry"), "");
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (!HVWebLayerSupport::hasErrorCode(reply)) {
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onBackToTitle),
                            HVWebLayerSupport::translate("ConnectionError_Retry_Contact"), kContactCaption);
        return;
    }
    switch (reply->getIntegerByKey("error_cd", -1)) {
    case kVersionReportOk: {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey("dataVersion", _downloadedVersion);
        Resource::DownloadResumePoint::reset();
        store->flush();
        quorel::plugin::PlatformSupport::tokenRegister();
        if (_animationManager != nullptr) {
            _animationManager->runAnimationsForSequenceNamed("finish");
        }
        // The tables are loaded again from what came down.
        QOXStaticDataCollection::destroy();
        return;
    }
    case 999992:
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onBackToTitle),
                            HVWebLayerSupport::translate("ConnectionError_Retry_Contact"), "");
        return;
    case 999996:
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onToStore),
                            std::string("DuskHollow") + HVWebLayerSupport::translate("Alert_LatestVersion") +
                                "DuskHollow" + HVWebLayerSupport::translate("Alert_MoveToStore"),
                            "");
        return;
    case 999998:
        if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
            scene->toMaintenance(reply);
        }
        return;
    default:
        // 0 included: only the acknowledgement counts as success here.
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onBackToTitle),
                            HVWebLayerSupport::translate("ConnectionError_Retry_Contact"), kContactCaption);
        return;
    }
}

void DownloadLayer::onRetryVersionReport(engine::Node*)
{
    sendVersionReport();
}

void DownloadLayer::onBackToTitle(engine::Node*)
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    KWAudioEngine::sharedInstance()->playEffect("sounds/web/se/dec.mp3");
    if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->toTitle(this);
    }
}

void DownloadLayer::onToStore(engine::Node*)
{
    if (auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene())) {
        scene->toStore(this);
    }
}

void DownloadLayer::onPressButtonToFinishOk(engine::Ref*, engine::Control::EventType)
{
    if (_lastFinishPress >= 0.0f) {
        if (_time - _lastFinishPress > kFinishTapSeconds) {
            _lastFinishPress = -1.0f;
        }
        return;
    }
    _lastFinishPress = _time;
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    resources->clearResourcesCacheAll();
    resources->addResourcesCacheForWebAndQOX();
    Resource::GameEntry::enter(true);
}

float DownloadLayer::computeRate(int urlCount, int lowestPercent, int finished)
{
    if (urlCount <= 0) {
        return 0.0f;
    }
    const float share = 1.0f / static_cast<float>(urlCount);
    const float rate = static_cast<float>(lowestPercent) / 100.0f * share + static_cast<float>(finished) * share;
    return std::clamp(rate, 0.0f, 1.0f);
}

std::string DownloadLayer::percentText(float rate)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%s", rate * 100.0f, "%");
    return text;
}

std::string DownloadLayer::countText(int finished, int urlCount)
{
    return std::to_string(finished) + " / " + std::to_string(urlCount);
}

engine::MenuItemHandler DownloadLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler DownloadLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToFinishOk") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToFinishOk(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool DownloadLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    return target == this && _gauge.assign(memberName, node);
}

void DownloadLayer::completedAnimationSequenceNamed(const char*)
{
}
