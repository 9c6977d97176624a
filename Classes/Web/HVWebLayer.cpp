#include "Web/HVWebLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Battle/System.h"
#include "Connection/FormEncoding.h"
#include "Connection/KWHttpConnection.h"
#include "Connection/PostData.h"
#include "Connection/ServerSettings.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/DataConverter.h"
#include "Core/Platform/Loading.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Text/MultiResorutionManager.h"
#include "Core/Url/KWUriParser.h"
#include "Core/Url/UriSchemeManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Resource/ResourcesManager.h"
#include "Title/ExternalCooperation.h"
#include "Web/HVWebLayerSupport.h"
#include "Web/NativeScheme.h"
#include "Web/WebScene.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"

#include <cmath>

namespace {

constexpr const char* kTag = "HVWebLayer";
constexpr float kWideScreenRatio = 0.6666667f;
// The result page whose loading tells that the server has taken the battle result.
constexpr const char* kDeletingResultPage = "delbtsv";

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// The stored tutorial flag: while it is set, the first page is the tutorial's.
bool isInTutorial()
{
    return settings()->getBoolForKey("tutoBattleFLg", false);
}

bool isPage(const KWUriParser& page, const char* controller, const char* action)
{
    return page.controller() == controller && page.action() == action;
}

// The tutorial's page "tuto/index/2", whose loading shows the small indicator.
bool isTutorialPage(const KWUriParser& page)
{
    return isPage(page, "tuto", "index") && page.actionOther() == "2";
}

} // namespace

HVWebLayer::HVWebLayer() : _takingOver(WebScene::_webTakingOverFlg)
{
}

HVWebLayer::~HVWebLayer()
{
    if (engine::WebView::getDelegate() == this) {
        engine::WebView::setDelegate(nullptr);
    }
    KWHttpConnection::cancelCallbacksFor(this);
}

bool HVWebLayer::init()
{
    if (!KWLayer::init()) {
        return false;
    }
    engine::WebView::Rect rect = calcRectOfWebView();
    _webView = engine::WebView::create(rect.x, rect.y, rect.width, rect.height);
    _webView->setVisible(true);
    _webView->setBounces(false);
    engine::WebView::setDelegate(this);
    if (isInTutorial()) {
        engine::Size visible = KWScene::getVisibleSize();
        if (engine::LayerColor* cover =
                engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height)) {
            addChild(cover, 0, kTagWhiteCover);
        }
    }
    return true;
}

engine::WebView::Rect HVWebLayer::calcRectOfWebView()
{
    engine::Director* director = engine::Director::getInstance();
    engine::Rect visible = KWScene::getVisibleRect();
    engine::Size frame = director->getFrameSize();
    engine::Size design = MultiResorutionManager::sharedManager()->designSize();
    if (design.width <= 0.0f || design.height <= 0.0f) {
        design = director->getDesignResolutionSize();
    }
    engine::WebView::Rect rect{static_cast<int>(visible.origin.x), static_cast<int>(visible.origin.y),
                               static_cast<int>(visible.size.width), static_cast<int>(visible.size.height)};
    if (frame.width <= 0.0f || frame.height <= 0.0f || design.width <= 0.0f || design.height <= 0.0f) {
        engine::Log::warning(kTag, "no frame or design size yet: the web view takes the visible rectangle as it is");
        return rect;
    }
    const float scale = frame.width / design.width;
    if (frame.width / frame.height > kWideScreenRatio) {
        // Wider than 2:3: a 2:3 column of the full height, centred.
        const float height = frame.height / design.height * visible.size.height;
        int width = static_cast<int>(std::floor(height * 2.0f / 3.0f));
        if (width % 2 != 0) {
            ++width;
        }
        rect.width = width;
        rect.height = static_cast<int>(height);
        rect.x = static_cast<int>(std::lround((visible.size.width * scale - static_cast<float>(width)) / 2.0f));
        return rect;
    }
    rect.width = static_cast<int>(visible.size.width * scale);
    rect.height = static_cast<int>(visible.size.height * scale);
    return rect;
}

// ---- the first page -----------------------------------------------------------------------------

void HVWebLayer::onEnterTransitionDidFinish()
{
    KWLayer::onEnterTransitionDidFinish();
    // The pending fields are read before the choice of the page, which may empty their file.
    std::unique_ptr<PostData> pending = PostData::createWithLoadData();
    const std::string pendingPostData = pending->description();
    FirstPage page = chooseFirstPage(*pending);
    std::string body = makeFirstPageBody(pendingPostData, page.url);
    if (page.withCollaboration) {
        const std::string collaboration = convertPostParamFromCollaboParam(getCollaboParam());
        if (!collaboration.empty()) {
            body += "&" + collaboration;
        }
    }
    if (!loadURLWithPost(page.url, body) && page.isBattleResult) {
        keepResultForTheFallbackPage(pendingPostData);
    }
    if (KWScene* scene = managedScene(); scene != nullptr && scene->getHandleLayer() != nullptr) {
        scene->getHandleLayer()->addObserver(this);
    }
}

HVWebLayer::FirstPage HVWebLayer::chooseFirstPage(PostData& pending)
{
    if (_takingOver) {
        _takingOver = false;
        return {ServerSettings::makeApiUrl(kTakeOverInputPath)};
    }
    if (isInTutorial()) {
        return {ServerSettings::makeApiUrl(kTutorialPath)};
    }
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* battle = system != nullptr ? system->getDataManager() : nullptr;
    if (battle != nullptr && battle->isSaveDataOfNoClearConnect()) {
        std::string target = ServerSettings::makeApiUrl(BattleStageData::kResultPath);
        if (BattleStageData* stage = battle->loadSaveDataOfStage()) {
            target = stage->getResultURL();
        }
        if (DataConverter::toInt(pending.getPostDatas()->objectForKey("result"), 0) != 1) {
            settings()->setBoolForKey("questThree", false);
        }
        if (target.find(kDeletingResultPage) != std::string::npos) {
            // The result goes with this very request; the battle is deleted once the server has
            // taken it (the page has loaded), and only when there was a result to take: without
            // one the battle's files are all that is left of it.
            _deleteBattleDataWhenResultLoaded = pending.getPostDatas()->count() > 0;
            if (!_deleteBattleDataWhenResultLoaded) {
                engine::Log::warning(kTag, "no battle result is pending for the result page: the battle is kept");
            }
        }
        return {target, false, true};
    }
    if (!WebScene::_accessUrl.empty()) {
        std::string path = WebScene::_accessUrl;
        WebScene::_accessUrl.clear();
        return {ServerSettings::makeApiUrl(path)};
    }
    return {ServerSettings::makeApiUrl(kHomePath), true};
}

void HVWebLayer::keepResultForTheFallbackPage(const std::string& pendingPostData)
{
    // The refused address was the stage's own; the retry of the failure alert posts the pending
    // result to the server's result page instead, so the result is never stuck on a blank scene.
    const std::string fallback = ServerSettings::makeApiUrl(BattleStageData::kResultPath);
    const std::string body = makeFirstPageBody(pendingPostData, fallback);
    _lastUri.reset(KWUriParser::initializeByNew(fallback.c_str(), "POST", body.c_str()));
    _deleteBattleDataWhenResultLoaded = false;
}

std::string HVWebLayer::makeFirstPageBody(const std::string& pendingPostData, const std::string& url)
{
    std::string body = pendingPostData;
    appendLoginFields(body, url);
    return body;
}

void HVWebLayer::appendLoginFields(std::string& body, const std::string& url)
{
    if (ServerSettings::isGameServerUrl(url)) {
        body += (body.empty() ? "" : "&") + KWHttpConnection::loginDataField();
    }
    FormEncoding::appendField(body, "ver", KWHttpConnection::dataVersion(), !body.empty());
    FormEncoding::appendField(body, "ver_mst", ResourcesManager::sharedManager()->getMasterVersion(), true);
    const std::string size = KWHttpConnection::sizeClass();
    if (!size.empty()) {
        FormEncoding::appendField(body, "size", size, true);
    }
}

void HVWebLayer::onExit()
{
    if (KWScene* scene = managedScene(); scene != nullptr && scene->getHandleLayer() != nullptr) {
        scene->getHandleLayer()->removeObserver(this);
    }
    KWLayer::onExit();
}

// ---- pages --------------------------------------------------------------------------------------

bool HVWebLayer::loadURL(const std::string& url)
{
    setWebViewVisible(true);
    if (url.empty()) {
        engine::Log::warning(kTag, "no page to load: its address was refused");
        return false;
    }
    return loadStarted(_webView->loadUrl(url), url);
}

bool HVWebLayer::loadURLWithPost(const std::string& url, const std::string& body)
{
    setWebViewVisible(true);
    if (url.empty()) {
        engine::Log::warning(kTag, "no page to load: its address was refused");
        return false;
    }
    return loadStarted(_webView->loadUrlWithPost(url, body), url);
}

bool HVWebLayer::loadStarted(bool started, const std::string& url)
{
    if (!started) {
        // The web view opens only http and https pages and reports nothing for another address,
        // which would leave a blank scene for ever: it fails as a page that did not load.
        callbackFromNativeByOnPageFinishedWithError(*_webView, url);
    }
    return started;
}

void HVWebLayer::reloadWebView()
{
    _webView->reload();
}

void HVWebLayer::showNativeLayer()
{
    setWebViewVisible(false);
}

void HVWebLayer::nativeCancel(engine::Node*)
{
    setWebViewVisible(true);
}

void HVWebLayer::setWebViewVisible(bool visible)
{
    _webView->setVisible(visible);
}

void HVWebLayer::playClickSound()
{
    KWAudioEngine::sharedInstance()->playEffect(kClickSound);
}

void HVWebLayer::suspend()
{
    if (_webView->isLoading()) {
        _webView->suspend();
    }
}

void HVWebLayer::keyClick(int key)
{
    if (key != KEY_BACK || _webView->isLoading() || Loading::isShow()) {
        return;
    }
    _webView->runScript(kBackKeyScript);
}

void HVWebLayer::handleOpenURL(std::string url)
{
    // Only a relative server path is followed; anything else was logged and gives the empty text.
    const std::string path = UriSchemeManager::redirectPathOf(url);
    if (path.empty()) {
        return;
    }
    loadURL(ServerSettings::makeApiUrl(path));
}

// ---- the web view's reports ---------------------------------------------------------------------

void HVWebLayer::onScriptMessage(engine::WebView& view, const std::string& text)
{
    callbackFromJS(view, text);
}

bool HVWebLayer::shouldOpenUrl(engine::WebView& view, const std::string& url, const std::string& method,
                               const std::string& body)
{
    return callbackFromNativeByUrlAccess(view, url, method, body);
}

void HVWebLayer::onLoadStarted(engine::WebView& view, const std::string& url, const std::string& method,
                               const std::string& body)
{
    callbackFromNativeByStartLoad(view, url, method, body);
}

void HVWebLayer::onLoadFinished(engine::WebView& view, const std::string& url)
{
    callbackFromNativeByOnPageFinished(view, url);
}

void HVWebLayer::onLoadFailed(engine::WebView& view, const std::string& url)
{
    callbackFromNativeByOnPageFinishedWithError(view, url);
}

void HVWebLayer::callbackFromJS(engine::WebView&, const std::string&)
{
    setWebViewVisible(false);
}

bool HVWebLayer::callbackFromNativeByUrlAccess(engine::WebView& view, const std::string& url, const std::string& method,
                                               const std::string& body)
{
    std::unique_ptr<KWUriParser> target(KWUriParser::initializeByNew(url.c_str(), method.c_str(), body.c_str()));
    const std::string host = target->host();
    if (host != "noahid" && host != "audio" && host != "relogin" && !Loading::isShow()) {
        playClickSound();
    }
    const std::string scheme = HVWebLayerSupport::lowerCase(target->scheme());
    if (scheme == "native") {
        // A page from elsewhere must not reach the app's actions (battles, take-over, stored values).
        if (!ServerSettings::isGameServerUrl(view.currentUrl())) {
            engine::Log::warning(kTag, "native link ignored: the page shown is not the game server's");
            return false;
        }
        if (host == "questresult") {
            HVWebLayerSupport::deleteAllBattleData();
        }
        runNativeLink(url);
        return false;
    }
    if (scheme == "http" || scheme == "https") {
        if (ServerSettings::isGameServerUrl(url)) {
            return true;
        }
        quorel::plugin::PlatformSupport::browser(url);
        return false;
    }
    engine::Log::warning(kTag, "link refused: the scheme \"" + FormEncoding::encodeValue(scheme) + "\" is not opened");
    return false;
}

void HVWebLayer::runNativeLink(const std::string& uri)
{
    engine::RefPtr<NativeScheme> scheme(NativeScheme::createWithUri(uri));
    if (!scheme) {
        engine::Log::warning(kTag, "the native link could not be made");
        return;
    }
    // The hooks may change the scene; this layer lives on until the run is over.
    engine::RefPtr<HVWebLayer> keep(this);
    scheme->setDelegate(this);
    scheme->execute();
    scheme->setDelegate(nullptr);
}

void HVWebLayer::callbackFromNativeByStartLoad(engine::WebView&, const std::string& url, const std::string& method,
                                               const std::string& body)
{
    std::unique_ptr<KWUriParser> page(KWUriParser::initializeByNew(url.c_str(), method.c_str(), body.c_str()));
    if (!Loading::isShow()) {
        playClickSound();
        if (isTutorialPage(*page)) {
            Loading::showProgress();
        } else {
            Loading::show();
        }
    }
    if (url.find("native://relogin") != std::string::npos) {
        return;
    }
    choosePageMusic(*page);
    _lastUri = std::move(page);
}

void HVWebLayer::choosePageMusic(const KWUriParser& page)
{
    AudioManager* audio = AudioManager::sharedManager();
    engine::Dictionary* query = page.queryDictionary();
    std::string music;
    if (engine::Ref* number = query != nullptr ? query->objectForKey("bgm") : nullptr) {
        music = audio->getFilenameWithMappingNo(DataConverter::toInt(number, 0));
        if (music.empty() || !engine::FileUtils::getInstance()->isFileExist(music)) {
            music = audio->getFilenameWithMappingNo(kDefaultMusicNo);
        }
    } else if (HVWebLayerSupport::lowerCase(page.scheme()) != "native") {
        music = audio->getFilenameWithUri("/" + page.controller() + "/" + page.action());
        if (music.empty()) {
            music = audio->getFilenameWithMappingNo(kDefaultMusicNo);
        }
    } else {
        return;
    }
    KWAudioEngine::sharedInstance()->setBgmChangeFilePath(music);
}

void HVWebLayer::callbackFromNativeByOnPageFinished(engine::WebView&, const std::string& url)
{
    // The page's own reactions may replace the scene; this layer finishes its work first.
    engine::RefPtr<HVWebLayer> keep(this);
    std::unique_ptr<KWUriParser> page(KWUriParser::initializeByNew(url.c_str(), "", ""));
    if (_deleteBattleDataWhenResultLoaded && url.find(kDeletingResultPage) != std::string::npos) {
        _deleteBattleDataWhenResultLoaded = false;
        HVWebLayerSupport::deleteAllBattleData();
    }
    if (isPage(*page, "quest", "lose") || isTutorialPage(*page)) {
        HVWebLayerSupport::deleteAllBattleData();
    } else if (isPage(*page, "mypage", "index")) {
        ExternalCooperation::TutorialCompleted();
    } else if (isPage(*page, "quest", "map")) {
        askForReviewOnce();
    }
    engine::Dictionary* query = page->queryDictionary();
    if (query != nullptr && DataConverter::toInt(query->objectForKey("battlere"), 0) == 1) {
        HVWebLayerSupport::deleteAllBattleData();
        Battle::System::Destroy();
    }
    deleteCollaboParamByUriParser(page.get());
    deleteCollaboParamByUriParser(_lastUri.get());
    AudioManager::sharedManager()->stopLoopEffect();
    KWAudioEngine::sharedInstance()->playSetBgm();
    if (isInTutorial()) {
        settings()->setBoolForKey("tutoBattleFLg", false);
        settings()->flush();
    }
    removeChildByTag(kTagWhiteCover);
    if (HVWebLayerSupport::lowerCase(page->scheme()) != "native") {
        Loading::dismiss();
    }
    ResourcesManager::sharedManager()->clearResourcesCacheUnused();
}

void HVWebLayer::callbackFromNativeByOnPageFinishedWithError(engine::WebView&, const std::string&)
{
    setWebViewVisible(false);
    showAlert(HVWebLayerSupport::translate("ConnectionError_Retry"),
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::retryHttpConnection));
    Loading::dismiss();
}

void HVWebLayer::retryHttpConnection(engine::Node*)
{
    if (!_lastUri) {
        engine::Log::warning(kTag, "nothing to retry: no page was loaded");
        return;
    }
    // The URL as it began to load: rebuilding it from its parts would double a lone path segment.
    const std::string url = _lastUri->uri();
    std::string body = _lastUri->body();
    if (!FormEncoding::hasField(body, "ldata")) {
        appendLoginFields(body, url);
    }
    if (_lastUri->method() == "POST" || !body.empty()) {
        loadURLWithPost(url, body);
    } else {
        loadURL(url);
    }
}

void HVWebLayer::deleteCollaboParamByUriParser(const KWUriParser* uri)
{
    if (uri == nullptr || !isPage(*uri, "mypage", "index") || uri->query() != "ncollabo") {
        return;
    }
    quorel::plugin::CollaboSupport::Param saved = getCollaboParam();
    if (!saved.appli.empty()) {
        quorel::plugin::CollaboSupport::deleteKey(saved.appli);
    }
}

// ---- the review prompt --------------------------------------------------------------------------

void HVWebLayer::askForReviewOnce()
{
    if (!settings()->getBoolForKey("questThree", false) || !settings()->getBoolForKey("showReviewRequest", false) ||
        settings()->getBoolForKey("showedReviewRequest", false)) {
        return;
    }
    setWebViewVisible(false);
    showAlert("Are you enjoying the game?", ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::onPressButtonToEnjoy), "",
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::onPressButtonToNotEnjoy));
    settings()->setBoolForKey("showedReviewRequest", true);
    settings()->flush();
}

void HVWebLayer::onPressButtonToEnjoy(engine::Node*)
{
    showAlert("Would you like to give us a 5 star review?",
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::onPressButtonToReview), "",
              ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::onPressButtonToNotEnjoy));
}

void HVWebLayer::onPressButtonToNotEnjoy(engine::Node*)
{
    showAlert("Thanks for playing!", ENGINE_CALLFUNCN_SELECTOR(HVWebLayer::onPressButtonToThankYou), "CLOSE");
}

void HVWebLayer::onPressButtonToReview(engine::Node*)
{
    setWebViewVisible(true);
    quorel::plugin::PlatformSupport::openStore(KWScene::getStorePackageId());
}

void HVWebLayer::onPressButtonToThankYou(engine::Node*)
{
    setWebViewVisible(true);
}

// ---- alerts -------------------------------------------------------------------------------------

void HVWebLayer::showAlert(const std::string& message, AlertCallback first, const std::string& firstCaption,
                           AlertCallback second, const std::string& secondCaption)
{
    // On the scene, above its header and footer; the scene holds this layer, so the box never
    // outlives the target it calls.
    engine::Node* parent = managedScene() != nullptr ? static_cast<engine::Node*>(managedScene()) : this;
    KWAlertLayer* alert = KWAlertLayer::create(message.c_str(), this, first, second);
    if (alert == nullptr) {
        engine::Log::warning(kTag, "the alert could not be made");
        return;
    }
    if (!firstCaption.empty()) {
        alert->setButtonStringToYes(firstCaption.c_str());
    }
    if (second != nullptr && !secondCaption.empty()) {
        alert->setButtonStringToNo(secondCaption.c_str());
    }
    parent->addChild(alert);
}
