/*
 * Runs the download screen from the first request to the start of the game. createFromCcbi()
 * either starts the archives at once or registers first, asks for the list and then starts them.
 * While they come down, update() moves the gauge and the runner and watches for stalls, and the
 * downloader's callbacks save the resume point and report progress. After the last archive the
 * version report goes out; its acknowledgement stores the version, and the finish button enters
 * the game. Requests and the downloader call back into this layer, so the destructor cancels both.
 */
#include "Download/DownloadLayer.h"

#include "Battle/BattleCharacterForMotion.h"
#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnection.h"
#include "Connection/KWHttpConnectionLogin.h"
#include "Connection/KWHttpConnectionPreMember.h"
#include "Connection/KWHttpConnectionSendVersion.h"
#include "Connection/KWHttpConnectionVersion.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Download/Download.h"
#include "Download/DownloadCharacterLayer.h"
#include "Download/DownloadLayerLoader.h"
#include "Download/DownloadScene.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "Resource/ResourcesManager.h"
#include "Resource/Update/DownloadListFile.h"
#include "Resource/Update/DownloadProgressReporter.h"
#include "Resource/Update/DownloadResumePoint.h"
#include "Resource/Update/GameEntry.h"
#include "Title/TitleLayer.h"
#include "Web/HVWebLayerSupport.h"

#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "DownloadLayer";
constexpr const char* kContactCaption = "O K";
// The finish button takes one tap; a tap more than this many seconds after it clears the record.
constexpr float kFinishTapSeconds = 2.0f;
constexpr const char* kAppName = "DuskHollow";
// Codes the reply handlers branch on. A reply with kReplyDownload is itself kept as the download
// list; kReplyOk on the list request means the game can start without a download.
constexpr int kReplyOk = 0;
constexpr int kReplyDownload = 1;
constexpr int kReplyStore = 999996;
constexpr int kReplyMaintenance = 999998;

// The characters one of which runs when the list names none that can be shown.
const BattleCharacterForMotion::Config kRunners[] = {
    {1, 30092, 2, 1, 3},
    {1, 40063, 2, 1, 4},
    {1, 50143, 1, 2, 5},
};

bool answered(const engine::HttpResponse* response)
{
    return response != nullptr && response->isSucceed();
}

// The reply's "error_cd"; -1 for a reply without one.
int replyCode(KWJSON* reply)
{
    // 0 is kReplyOk, so a missing code must not fall back to it: -1 matches none of the named
    // codes and leads the handlers to the contact alert.
    return HVWebLayerSupport::hasErrorCode(reply) ? ReplyErrorCode::of(reply, -1) : -1;
}

// Sends the request with the layer's handler; a request that cannot be made is answered at once
// as one that got no reply, so the handler's retry alert shows.
template <class Request>
void sendRequest(DownloadLayer* layer, void (DownloadLayer::*handler)(engine::HttpClient*, const engine::HttpResponse*))
{
    Request* request = Request::createWithCallback(layer, handler);
    if (request == nullptr) {
        (layer->*handler)(nullptr, nullptr);
        return;
    }
    request->httpConnectStart();
}

void toMaintenanceScene(KWJSON* reply)
{
    // Handed over before the scene change, so the reply is in place when the maintenance scene is
    // built.
    MaintenanceScene::setDownloadJsonList(reply);
    SceneManager::sharedManager()->replace(scene_def::SCENE_MAINTENANCE);
}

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
    // With a stored value the list is expected to be in DownloadScene already, so the transfers
    // start here. Without one, registration runs first and onDownloadListReply() starts them
    // later.
    if (!engine::SecureStore::getInstance()->getStringForKey("preRequestData").empty()) {
        layer->startDownload();
    } else {
        layer->startPreMember();
    }
    return layer;
}

DownloadLayer::DownloadLayer() = default;

DownloadLayer::~DownloadLayer()
{
    KWHttpConnection::cancelCallbacksFor(this);
    // The downloader does not retain its callback target, and being reference-counted it could
    // outlive this layer through another holder. Stopping it and clearing both callbacks keeps it
    // from calling a destroyed layer.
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
    // The reporter exists only while this flag is unset. reportProgress() does nothing without
    // one, so its callers need not check.
    if (!engine::UserDefault::getInstance()->getBoolForKey("tutoClearFlg", false)) {
        _reporter = std::make_unique<Resource::DownloadProgressReporter>();
    }
    return true;
}

void DownloadLayer::onEnter()
{
    if (auto* listener = engine::EventListenerTouchOneByOne::create()) {
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            changeTips();
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    KWLayer::onEnter();
    const std::string music = AudioManager::sharedManager()->getFilenameWithMappingNo(1);
    if (!music.empty()) {
        KWAudioEngine::sharedInstance()->setBgmChangeFilePath(music);
        KWAudioEngine::sharedInstance()->playSetBgm();
    }
    setupCharacter();
    _gauge.start();
    setupTips();
    scheduleUpdate();
}

void DownloadLayer::onExit()
{
    unscheduleUpdate();
    KWLayer::onExit();
    AudioManager::sharedManager()->init();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void DownloadLayer::update(float dt)
{
    // The clock also runs while no download is active: onPressButtonToFinishOk() measures the time
    // between taps with it after onDownloadFinish() has cleared _downloading.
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
    // The list is parsed again from its JSON data into engine containers, the form makeUrls()
    // takes. A missing list, or one that is not a dictionary, reaches makeUrls() as null.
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
    // Must be set before execDownload(), so that the transfers begin at the first archive not yet
    // unpacked: with 10 URLs and a stored count of 4, the fifth comes next.
    _downloader->setFinishDownloadCount(Resource::DownloadResumePoint::load(_urls));
    _downloader->execDownload();
    _downloading = true;
    // A new download reports 0 of the total at once; a resumed one waits for the next report that
    // onDownloadCompleteFile() or onDownloadFinish() makes.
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
    if (DownloadCharacterLayer* runner = getCharacterLayer()) {
        // The rate lies within 0 to 1, so the position stays within the node's width: at 0.375 on
        // a node 400 wide the runner stands at x 150.
        runner->setPositionX(rate * _unitNode->getContentSize().width);
    }
}

// Compares the count of finished archives at the two ends of a time window. The first call opens
// the window and notes the count, calls within kStallWindowSeconds do nothing, and the first call
// after that closes it. With a mark of 3, a count still at 3 raises the alert, while a count of 4
// lets the next frame open a new window marked 4. Progress inside an archive does not count. A
// negative start means that no window is open.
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
        // Set only when an alert was made. Otherwise the flag would hold off watchStall() with no
        // alert on screen whose closing could clear it.
        _stallAlertShown = true;
    }
}

// Takes the alert down when a reply arrives while it may still be open. It is found by its tag in
// the running scene, so no pointer to an alert the player has already closed is kept. The state is
// reset even when no alert is found, which lets the next window start afresh.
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
        // Each archive overwrites the version. Archives finish in list order, so the version
        // reported at the end is that of the last one. A URL with the segment 1.2.3 gives that
        // text; one without such a segment gives an empty version.
        _downloadedVersion = Download::getVersionFromUrl(text->getString());
    }
    const int finished = _downloader->getNumFinishDownloadFiles();
    // Saved at each archive and not just at the end, so a stop during the fifth archive resumes
    // there with 4 counted.
    Resource::DownloadResumePoint::save(_urls, finished);
    // Reports at multiples of the interval. The final count need not be a multiple, so
    // onDownloadFinish() reports it separately.
    if (finished % CONNECTION_INTERVAL_FOR_PROGRESS == 0) {
        reportProgress();
    }
}

void DownloadLayer::onDownloadFinish()
{
    // Needed before the flag is cleared: update() no longer refreshes the gauge once _downloading
    // is false, and it would stay at the last frame's value.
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
    // Does not go through sendRequest(), because the version has to be set between creating the
    // request and starting it. A request that cannot be made takes the same path as a lost reply
    // and ends in the retry alert.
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
    // Done before the reply is looked at, so that an alert raised below does not stand on top of a
    // stall alert.
    removeStallAlert();
    if (response == nullptr || !response->isSucceed()) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryVersionReport));
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    if (!HVWebLayerSupport::hasErrorCode(reply)) {
        showContactAlert();
        return;
    }
    switch (ReplyErrorCode::of(reply, -1)) {
    // This acknowledgement alone commits the download: the version is stored and the resume point
    // reset together. Other outcomes leave both as they were, so a retry sends the same version
    // again. The flush follows the writes so that the stored version is on disk before the player
    // can go on.
    case kVersionReportOk: {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setStringForKey("dataVersion", _downloadedVersion);
        Resource::DownloadResumePoint::reset();
        store->flush();
        if (DownloadCharacterLayer* runner = getCharacterLayer()) {
            runner->changeSkeleton("attack.json");
        }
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
    case kReplyStore:
        showStoreAlert();
        return;
    case kReplyMaintenance:
        toMaintenanceScene(reply);
        return;
    default:
        // 0 included: only the acknowledgement counts as success here.
        showContactAlert();
        return;
    }
}

void DownloadLayer::onRetryVersionReport(engine::Node*)
{
    sendVersionReport();
}

void DownloadLayer::onBackToTitle(engine::Node*)
{
    // The screen is about to be left; without a delegate the animation manager no longer calls
    // back into this layer.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    KWAudioEngine::sharedInstance()->playEffect("sounds/web/se/dec.mp3");
    // The cast yields null for a missing scene or one that is not a KWScene, and then the screen
    // stays as it is.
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
    // A negative record means the button is ready. Starting from that, a tap at 10.0 s acts and is
    // recorded, one at 11.0 s is ignored, one at 12.5 s only clears the record, and the tap after
    // it acts again. This keeps a double tap from entering the game twice.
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
    // Clearing comes first: in the other order it would drop the resources just added for the next
    // screens.
    resources->clearResourcesCacheAll();
    resources->addResourcesCacheForWebAndQOX();
    Resource::GameEntry::enter(true);
}

// Gives each archive an equal share of the gauge, whatever its size, and adds the part done of the
// next one. With 4 archives, 1 finished and the next at 50 percent, the share is 0.25 and the rate
// 0.125 + 0.25 = 0.375. The clamp covers an archive seen as both finished and at 100 percent: 4 of
// 4 plus 100 percent would give 1.25. An empty list gives 0 and avoids the division by zero.
float DownloadLayer::computeRate(int urlCount, int lowestPercent, int finished)
{
    if (urlCount <= 0) {
        return 0.0f;
    }
    const float share = 1.0f / static_cast<float>(urlCount);
    const float rate = static_cast<float>(lowestPercent) / 100.0f * share + static_cast<float>(finished) * share;
    return std::clamp(rate, 0.0f, 1.0f);
}

// A rate of 0.375 gives 37.50%. The percent sign is passed as an argument, so the format needs no
// escape for it, and 32 bytes are ample for a rate within 0 to 1.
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

// The layout asks here by name for a control's handler. Just the finish button's name is known;
// another name or target gets an empty handler. The returned one captures this layer, so it must
// not be called after the layer is destroyed.
engine::ControlHandler DownloadLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToFinishOk") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToFinishOk(sender, static_cast<engine::Control::EventType>(event));
    };
}

// Receives the layout's named nodes, which onEnter() later relies on. The names must match those
// in the layout file exactly. A foreign target is declined with false; a name not handled here
// goes to the gauge, whose answer is passed on.
bool DownloadLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "_ccbTipsText") {
        return Resource::ProgressGauge::bind(_tipsText, node, memberName);
    }
    if (memberName == "_ccbTipsChara") {
        return Resource::ProgressGauge::bind(_tipsChara, node, memberName);
    }
    if (memberName == "_ccbUnitNode") {
        return Resource::ProgressGauge::bind(_unitNode, node, memberName);
    }
    return _gauge.assign(memberName, node);
}

void DownloadLayer::completedAnimationSequenceNamed(const char*)
{
}

// ---- the running character --------------------------------------------------------------------

DownloadCharacterLayer* DownloadLayer::getCharacterLayer() const
{
    // Looked up by tag at each use, so no separate pointer can go stale. The result is null
    // without a unit node or before setupCharacter() has added the runner, and callers check for
    // that.
    return _unitNode ? dynamic_cast<DownloadCharacterLayer*>(_unitNode->getChildByTag(kCharacterTag)) : nullptr;
}

void DownloadLayer::setupCharacter()
{
    // onEnter() can run more than once for the same layer; a runner already in place is kept.
    if (getCharacterLayer() != nullptr) {
        return;
    }
    // The 3 must match the number of rows in kRunners: a larger divisor could read past the table,
    // a smaller one would leave rows that are never picked.
    const long pick = engine::Random::lrand48() % 3;
    BattleCharacterForMotion::Config config = kRunners[pick];
    KWJSON* list = DownloadScene::getDownloadList();
    const engine::JsonNode* chara =
        list != nullptr && replyCode(list) == kReplyDownload ? list->getJsonData()->getItem("dl_chara") : nullptr;
    if (chara != nullptr && chara->kind() == engine::JsonNode::Kind::Object) {
        const int cardId = chara->getInt("m_card_id", 0);
        const int attackType = chara->getInt("atk_type", 0);
        const int move = chara->getInt("move", 0);
        char picture[96];
        std::snprintf(picture, sizeof picture, "%s%d%s", "images/character_skin/base/", cardId, ".png");
        // The character named by the list replaces the random pick only as a whole: three non-zero
        // numbers and a picture that exists. Card 30092 is looked for as
        // images/character_skin/base/30092.png; if that file is missing, the random pick stands.
        if (cardId != 0 && attackType != 0 && move != 0 && engine::FileUtils::getInstance()->isFileExist(picture)) {
            config = {1, cardId, attackType, move, 1};
        }
    }
    _character = BattleCharacterForMotion::create(config);
    if (!_character) {
        engine::Log::warning(kTag, "no character to run along the gauge");
        return;
    }
    // The character's motion files have to be copied before the runner is set up, because
    // setupForTest() starts a motion at once.
    setupSpine();
    DownloadCharacterLayer* runner = DownloadCharacterLayer::create();
    if (runner == nullptr || !_unitNode) {
        return;
    }
    runner->setTag(kCharacterTag);
    runner->setupForTest(_character.get());
    // Replaces the idling motion that setupForTest() started with the dash, and applies the
    // skeleton scale.
    runner->changeSkeleton("base.json");
    _unitNode->addChild(runner);
}

void DownloadLayer::setupSpine()
{
    BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager();
    if (battleData != nullptr) {
        // The battle data is given a unit list holding just this character, replacing the units it
        // had, before the character's files are copied through it.
        engine::Array* units = engine::Array::create();
        units->addObject(_character.get());
        battleData->forceReplaceUnits(units);
    }
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // The temporary directory is remade and old motion resources are dropped before the copies
    // below; in the other order the cleaning could take the fresh files with it.
    resources->remakeDirectoryOfBattleTemp();
    resources->cleanMotionResources();
    if (battleData != nullptr) {
        battleData->copyCharacterAtlasFiles(_character.get());
        battleData->copyCharacterMotionFiles(_character.get(), false);
    }
}

// ---- tips -------------------------------------------------------------------------------------

void DownloadLayer::setupTips()
{
    _tips = ResourcesManager::sharedManager()->loadPlist(kTipsFile);
    changeTips();
    if (!_tipsChara) {
        return;
    }
    // The two moves are relative, equal and opposite, so each round ends where it began: the node
    // does not drift, and the position from the layout stays its lowest point.
    auto* up = engine::EaseSineInOut::create(engine::MoveBy::create(kTipsFloatSeconds, {0.0f, kTipsFloatHeight}));
    auto* down = engine::EaseSineInOut::create(engine::MoveBy::create(kTipsFloatSeconds, {0.0f, -kTipsFloatHeight}));
    if (up != nullptr && down != nullptr) {
        _tipsChara->runAction(engine::RepeatForever::create(engine::Sequence::create(up, down, nullptr)));
    }
}

int DownloadLayer::countTips(const engine::Dictionary* tips)
{
    int total = 0;
    if (tips == nullptr) {
        return 0;
    }
    // Entries that are not arrays are skipped here and in tipAt(). The two must agree, or a draw
    // below this total could find no tip.
    for (const std::string& key : tips->keys()) {
        if (auto* category = dynamic_cast<engine::Array*>(tips->objectForKey(key))) {
            total += static_cast<int>(category->count());
        }
    }
    return total;
}

// Treats the categories as one long row and finds the tip for a draw from 0 to countTips() - 1.
// The running sum passes the draw in the category that holds it, and the index counts back from
// that category's end. With categories of 3 and 2 tips, draw 0 gives index 2 of the first; draw 3
// brings the sum to 5 and gives index 1 of the second. A negative draw, or one past the last tip,
// gives an empty text.
std::string DownloadLayer::tipAt(const engine::Dictionary* tips, long draw)
{
    if (tips == nullptr || draw < 0) {
        return "";
    }
    long sum = 0;
    for (const std::string& key : tips->keys()) {
        auto* category = dynamic_cast<engine::Array*>(tips->objectForKey(key));
        if (category == nullptr) {
            continue;
        }
        sum += static_cast<long>(category->count());
        if (sum > draw) {
            // The index stays in range: the sum before this category was at most the draw, so sum
            // - draw - 1 is below the category's count, and sum > draw keeps it from going
            // negative.
            auto* tip =
                dynamic_cast<engine::String*>(category->getObjectAtIndex(static_cast<std::size_t>(sum - draw - 1)));
            return tip != nullptr ? tip->getString() : "";
        }
    }
    return "";
}

void DownloadLayer::changeTips()
{
    const int total = countTips(_tips.get());
    // Also keeps the modulo below from dividing by zero when the tips file is missing or holds no
    // tips.
    if (total <= 0 || !_tipsText) {
        return;
    }
    _tipsText->setString(tipAt(_tips.get(), engine::Random::lrand48() % total));
}

// ---- registration and the download list -------------------------------------------------------

void DownloadLayer::showStoreAlert()
{
    displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onToStore),
                        std::string(kAppName) + HVWebLayerSupport::translate("Alert_LatestVersion") + kAppName +
                            HVWebLayerSupport::translate("Alert_MoveToStore"),
                        "");
}

void DownloadLayer::startPreMember()
{
    sendRequest<KWHttpConnectionPreMember>(this, &DownloadLayer::onPreMemberReply);
}

void DownloadLayer::onPreMemberReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    removeStallAlert();
    if (!answered(response)) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryPreMember));
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    switch (replyCode(reply)) {
    case kReplyOk:
        if (!TitleLayer::storeRegistration(response->getResponseDataString(), reply)) {
            engine::Log::warning(kTag, "the new login could not be written; it lasts for this run only");
        }
        // The login is written out before the list is asked for, so that stopping the app during
        // the long download does not lose it.
        engine::UserDefault::getInstance()->flush();
        httpDownloadList();
        return;
    case kReplyStore:
        showStoreAlert();
        return;
    case kReplyMaintenance:
        toMaintenanceScene(reply);
        return;
    // A reply without a code arrives here too, as -1. Unlike a lost reply it is not offered for
    // sending again; the contact alert leads back to the title.
    default:
        showContactAlert();
        return;
    }
}

void DownloadLayer::onRetryPreMember(engine::Node*)
{
    startPreMember();
}

void DownloadLayer::httpDownloadList()
{
    sendRequest<KWHttpConnectionVersion>(this, &DownloadLayer::onDownloadListReply);
}

void DownloadLayer::onDownloadListReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    removeStallAlert();
    if (!answered(response)) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryDownloadList));
        return;
    }
    KWJSON* reply = HVWebLayerSupport::decodeReply(response);
    const int code = replyCode(reply);
    switch (code) {
    case -1:
        showContactAlert();
        return;
    case kReplyDownload:
        // Kept first, because startDownload() takes the list from DownloadScene and not as an
        // argument.
        DownloadScene::setDownloadList(reply);
        startDownload();
        return;
    case kReplyMaintenance:
        toMaintenanceScene(reply);
        return;
    // Nothing has to be fetched, so the finish button is skipped and the game entered directly;
    // the delegate is cleared as on the other ways out.
    case kReplyOk:
        if (_animationManager != nullptr) {
            _animationManager->setDelegate(nullptr);
        }
        Resource::GameEntry::enter(true);
        return;
    default: {
        // snprintf() cuts an overlong translation to fit the buffer, terminator included. With
        // code 42 the message ends in error:42, which lets a player quote the number.
        char message[512];
        std::snprintf(message, sizeof message, "%s\n \nerror:%d",
                      HVWebLayerSupport::translate("ConnectionError_Retry").c_str(), code);
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryDownloadList), message, "");
        return;
    }
    }
}

void DownloadLayer::onRetryDownloadList(engine::Node*)
{
    httpDownloadList();
}

void DownloadLayer::startLogin()
{
    sendRequest<KWHttpConnectionLogin>(this, &DownloadLayer::onLoginReply);
}

void DownloadLayer::onLoginReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (!answered(response)) {
        showRetryAlert(ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onRetryLogin));
        return;
    }
    httpDownloadList();
}

void DownloadLayer::onRetryLogin(engine::Node*)
{
    startLogin();
}

// The callback is the caller's own resend step, so closing the alert repeats just the request that
// failed. After a failed version report, for example, the archives are not fetched again.
void DownloadLayer::showRetryAlert(AlertCallback retry)
{
    displayAlertToScene(this, retry, HVWebLayerSupport::translate("ConnectionError_Retry"), "");
}

// For replies that arrived but cannot be acted on: closing the alert goes back to the title
// instead of sending the request again.
void DownloadLayer::showContactAlert()
{
    displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(DownloadLayer::onBackToTitle),
                        HVWebLayerSupport::translate("ConnectionError_Retry_Contact"), kContactCaption);
}
