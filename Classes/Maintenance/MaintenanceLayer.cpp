#include "Maintenance/MaintenanceLayer.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Connection/KWHttpConnectionVersion.h"
#include "Connection/ReplyErrorCode.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/KWJSON.h"
#include "Core/Platform/Loading.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/StringTranslator.h"
#include "Maintenance/MaintenanceLayerLoader.h"
#include "Maintenance/MaintenanceScene.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Base64.h"
#include "engine/layout/AnimationManager.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "MaintenanceLayer";
constexpr const char* kMemberNoticeLabel = "_ccbMaintenanceText";
constexpr const char* kSelectorUpdate = "onPressButtonToUpdate";
constexpr const char* kSelectorLobi = "onPressButtonToLobi";
// The page of the resource update in the menu scene.
constexpr int kResourceUpdatePageId = 27;
constexpr const char* kDateSeparator = " 〜 ";
constexpr const char* kContactButtonCaption = "O K";

enum ReplyCode : int {
    REPLY_OK = 0,
    REPLY_RESOURCE_UPDATE = 1,
    REPLY_MAINTENANCE = 999998,
};

std::string translate(const char* key)
{
    return StringTranslator::sharedInstance()->getString(key);
}

// The text without its last `count` characters (UTF-8 code points, so a cut never splits one);
// a text of `count` characters or fewer stays as it is.
std::string withoutLastCharacters(const std::string& text, std::size_t count)
{
    std::size_t characters = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) {
            ++characters;
        }
    }
    if (characters <= count) {
        return text;
    }
    std::size_t end = text.size();
    for (std::size_t cut = 0; cut < count; ++cut) {
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
    }
    return text.substr(0, end);
}

bool hasErrorCode(KWJSON* reply)
{
    return ReplyErrorCode::isReadable(reply);
}

} // namespace

MaintenanceLayer* MaintenanceLayer::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    MaintenanceLayerLoader* loader = MaintenanceLayerLoader::create();
    engine::Node* root = resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* layer = dynamic_cast<MaintenanceLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("createFromCcbi: no maintenance layer from ") + kLayoutFile);
        return nullptr;
    }
    layer->setAnimationManager(engine::AnimationManager::getFromNode(layer));
    return layer;
}

MaintenanceLayer::~MaintenanceLayer()
{
    KWHttpConnection::cancelCallbacksFor(this);
    setAnimationManager(nullptr);
    if (_maintenanceText != nullptr) {
        _maintenanceText->release();
    }
}

void MaintenanceLayer::setAnimationManager(engine::AnimationManager* manager)
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = manager;
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

void MaintenanceLayer::onEnter()
{
    KWLayer::onEnter();
    changeText();
}

void MaintenanceLayer::onExit()
{
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
    KWLayer::onExit();
}

// ---- layout bindings --------------------------------------------------------------------------

engine::MenuItemHandler MaintenanceLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler MaintenanceLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == kSelectorUpdate) {
        return [this](engine::Ref* sender, int event) {
            onPressButtonToUpdate(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == kSelectorLobi) {
        return [this](engine::Ref* sender, int event) {
            onPressButtonToLobi(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

bool MaintenanceLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || memberName != kMemberNoticeLabel) {
        return false;
    }
    auto* label = dynamic_cast<engine::Label*>(node);
    if (label == nullptr) {
        engine::Log::warning(kTag, std::string("the layout's ") + kMemberNoticeLabel + " is not a label");
        return false;
    }
    label->retain();
    if (_maintenanceText != nullptr) {
        _maintenanceText->release();
    }
    _maintenanceText = label;
    return true;
}

void MaintenanceLayer::completedAnimationSequenceNamed(const char*)
{
}

// ---- the notice -------------------------------------------------------------------------------

std::string MaintenanceLayer::makeNoticeText(KWJSON* reply)
{
    std::string from = reply != nullptr ? reply->getStringByKey("date_from", "") : std::string();
    std::string to = reply != nullptr ? reply->getStringByKey("date_to", "") : std::string();
    std::string message = reply != nullptr ? reply->getStringByKey("message", "") : std::string();
    // The dates come with seconds, which the notice leaves out.
    from = withoutLastCharacters(from, 3);
    to = withoutLastCharacters(to, 3);
    const bool fromKnown = from != kUnknownDate;
    const bool toKnown = to != kUnknownDate;

    std::string text;
    if (!fromKnown && !toKnown) {
        text = translate("MaintenanceLayer_001");
    } else if (toKnown) {
        // An end without a start says nothing the message would not.
        if (fromKnown) {
            text = translate("MaintenanceLayer_004") + from + kDateSeparator + to;
        }
    } else {
        text = translate("MaintenanceLayer_002") + from + kDateSeparator + translate("MaintenanceLayer_003");
    }
    return text + "\n\n" + message;
}

void MaintenanceLayer::changeText()
{
    if (_maintenanceText == nullptr) {
        return;
    }
    _maintenanceText->setString(makeNoticeText(MaintenanceScene::getDownloadJsonList()));
}

// ---- buttons ----------------------------------------------------------------------------------

void MaintenanceLayer::playDecideSound()
{
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
}

void MaintenanceLayer::onPressButtonToUpdate(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
    startVersionCheck();
}

void MaintenanceLayer::onPressButtonToLobi(engine::Ref*, engine::Control::EventType)
{
    playDecideSound();
}

void MaintenanceLayer::startVersionCheck()
{
    // The indicator shows from the send until the answer: a second tap meanwhile would send the
    // same check twice.
    if (Loading::isShow()) {
        return;
    }
    Loading::show();
    sendVersionCheck();
}

void MaintenanceLayer::sendVersionCheck()
{
    KWHttpConnectionVersion* request =
        KWHttpConnectionVersion::createWithCallback(this, &MaintenanceLayer::onVersionReply);
    if (request == nullptr) {
        engine::Log::warning(kTag, "sendVersionCheck: the request could not be made");
        onVersionChecked(nullptr, false);
        return;
    }
    request->httpConnectStart();
}

void MaintenanceLayer::onVersionReply(engine::HttpClient*, const engine::HttpResponse* response)
{
    if (response == nullptr || !response->isSucceed()) {
        onVersionChecked(nullptr, false);
        return;
    }
    KWJSON* reply = nullptr;
    if (auto bytes = engine::Base64::decode(response->getResponseDataString())) {
        reply = KWJSON::createWithJSONString(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    }
    onVersionChecked(reply, true);
}

// ---- the answer -------------------------------------------------------------------------------

void MaintenanceLayer::onVersionChecked(KWJSON* reply, bool responded)
{
    Loading::dismiss();
    if (!responded) {
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(MaintenanceLayer::onRetryAfterNoResponse),
                            translate("ConnectionError_Retry"), "");
        return;
    }
    if (!hasErrorCode(reply)) {
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(MaintenanceLayer::onBackToTitle),
                            translate("ConnectionError_Retry_Contact"), kContactButtonCaption);
        return;
    }
    const int code = ReplyErrorCode::of(reply, 0);
    switch (code) {
    case REPLY_RESOURCE_UPDATE:
        QOXScene::changePageById(kResourceUpdatePageId);
        return;
    case REPLY_MAINTENANCE:
        // Maintenance goes on: the notice follows the new reply.
        MaintenanceScene::setDownloadJsonList(reply);
        changeText();
        return;
    case REPLY_OK:
        goToGame();
        return;
    default:
        displayAlertToScene(this, ENGINE_CALLFUNCN_SELECTOR(MaintenanceLayer::onRetryAfterErrorCode),
                            translate("ConnectionError_Retry") + "\n \nerror:" + std::to_string(code), "");
        return;
    }
}

void MaintenanceLayer::goToGame()
{
    SceneManager* scenes = SceneManager::sharedManager();
    if (engine::UserDefault::getInstance()->getBoolForKey("tutoBattleFLg", false)) {
        playDecideSound();
        scenes->replace(scene_def::SCENE_BATTLE_TUTORIAL);
        return;
    }
    BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager();
    if (battleData == nullptr || !battleData->isSaveData()) {
        scenes->replace(scene_def::SCENE_WEB);
        return;
    }
    playDecideSound();
    scenes->replace(battleData->isTutorialOfSaveData() ? scene_def::SCENE_BATTLE_TUTORIAL : scene_def::SCENE_BATTLE);
}

void MaintenanceLayer::onRetryAfterNoResponse(engine::Node*)
{
    playDecideSound();
    startVersionCheck();
}

void MaintenanceLayer::onRetryAfterErrorCode(engine::Node*)
{
    startVersionCheck();
}

void MaintenanceLayer::onBackToTitle(engine::Node*)
{
    playDecideSound();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}
