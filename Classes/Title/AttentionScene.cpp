/*
 * Shows the notice, does the start-up work that goes with it and then moves on to the title. init
 * builds the picture; onEnter starts the token registration, may raise the recovery box and
 * schedules update, which counts the time. The box and the clock meet in
 * _waitingForRecoveryAnswer: askForRecovery sets it, both answer callbacks clear it, and update
 * returns early while it is set.
 */
#include "Title/AttentionScene.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Platform/CollaboSupport.h"
#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"
#include "Core/Text/StringTranslator.h"
#include "Core/Url/UriSchemeManager.h"
#include "Core/Widget/KWAlertLayer.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/base/TimeTolerance.h"
#include "engine/network/WebView.h"
#include "engine/platform/Log.h"
#include "engine/platform/SecureStore.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kRecoveryQuestion =
    "This link resets the game data on this device.\nYour account stays on the server.\n\nReset now?";

} // namespace

AttentionScene::~AttentionScene() = default;

bool AttentionScene::init()
{
    if (!KWScene::init()) {
        return false;
    }
    addWhiteBackdrop();
    engine::Size visible = getVisibleSize();
    // The label is as large as the visible area, so the horizontal and vertical alignment centre
    // the text on the screen.
    engine::Label* notice = engine::Label::createWithSystemFont(noticeText(), "Helvetica-Bold", 30.0f, visible,
                                                                engine::TextHAlignment::CENTER);
    if (notice != nullptr) {
        notice->setVerticalAlignment(engine::TextVAlignment::CENTER);
        notice->setTextColor(engine::Color4B(0, 0, 0, 255));
        notice->setPosition(getVisibleCenter());
        addChild(notice);
    }
    return true;
}

std::string AttentionScene::noticeText()
{
    StringTranslator* translator = StringTranslator::sharedInstance();
    std::string text;
    for (const char* key : {"AttentionScene_001", "AttentionScene_002", "AttentionScene_003", "AttentionScene_004",
                            "AttentionScene_005", "AttentionScene_006"}) {
        // The texts are joined with nothing between them, so any line break has to come from the
        // texts themselves.
        text += translator->getString(key);
    }
    return text;
}

void AttentionScene::onEnter()
{
    KWScene::onEnter();
    // A stored userId marks a registered player; without one no token registration is started.
    if (!engine::SecureStore::getInstance()->getStringForKey("userId").empty()) {
        quorel::plugin::PlatformSupport::tokenRegister();
    }
    if (UriSchemeManager::sharedInstance()->hasKey(kRecoveryHost)) {
        askForRecovery();
    }
    quorel::plugin::PlatformSupport::keepScreenAndSave(false);
    scheduleUpdate();
}

void AttentionScene::askForRecovery()
{
    std::string question = StringTranslator::sharedInstance()->getString(kRecoveryQuestionKey);
    if (question.empty()) {
        question = kRecoveryQuestion;
    }
    KWAlertLayer* alert =
        KWAlertLayer::create(question.c_str(), this, ENGINE_CALLFUNCN_SELECTOR(AttentionScene::onRecoveryAccepted),
                             ENGINE_CALLFUNCN_SELECTOR(AttentionScene::onRecoveryDeclined));
    if (alert == nullptr) {
        // Without a way to ask, nothing is reset; the link stays for the next start.
        engine::Log::warning("AttentionScene", "the recovery question could not be shown");
        return;
    }
    addChild(alert);
    // Set only once the box is on the scene. If it were set before the null check, a box that
    // failed to appear would leave update waiting for an answer that cannot come.
    _waitingForRecoveryAnswer = true;
}

void AttentionScene::onRecoveryAccepted(engine::Node*)
{
    resetLocalState();
    // Forgetting the link keeps onEnter from asking again for the same one.
    UriSchemeManager::sharedInstance()->deleteUriScheme(kRecoveryHost);
    _waitingForRecoveryAnswer = false;
}

void AttentionScene::onRecoveryDeclined(engine::Node*)
{
    UriSchemeManager::sharedInstance()->deleteUriScheme(kRecoveryHost);
    _waitingForRecoveryAnswer = false;
}

void AttentionScene::resetLocalState()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("tutoBattleFLg", false);
    store->setIntegerForKey("dataDlFinishCount", 0);
    store->flush();
    quorel::plugin::CollaboSupport::deleteAll();
    engine::WebView::deleteAllCookies();
    ResourcesManager::sharedManager()->remakeDirectoryOfBattleTemp();
    BattleDataManager* battleData = Battle::System::sharedSystem()->getDataManager();
    // A battle that ended without its result reaching the server keeps its files, so the web
    // layer can still send the result.
    if (battleData != nullptr && !battleData->isSaveDataOfNoClearConnect()) {
        battleData->deleteAll();
    }
    // Comes last because battleData was obtained from this system and is used just above.
    Battle::System::Destroy();
}

void AttentionScene::update(float dt)
{
    KWScene::update(dt);
    // Works as a once-only guard: the count goes from 0 to 1 and stays there. The sound set-up
    // stands before the waiting check, so an open box does not delay it.
    if (_updateCount == 0) {
        KWAudioEngine::sharedInstance()->initializeSound();
        AudioManager::sharedManager()->preloadForGameStartup();
        ++_updateCount;
    }
    // The notice waits while the player decides about the reset.
    if (_waitingForRecoveryAnswer) {
        return;
    }
    // With steps of 0.25 s the twelfth brings the sum to 3.0, which is not past the limit, so the
    // scene stays and a later step leaves. Steps taken while the box is open never get here.
    _elapsed += dt;
    // "More than" the time shown: a sum that only rounds past it does not count.
    if (_elapsed <= SHOW_SECONDS + engine::TimeTolerance::SECONDS) {
        return;
    }
    // Stops the updates before the change is requested; a scene still running during the fade
    // would otherwise ask for the title again on its next update.
    unscheduleUpdate();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE, scene_def::TRANSITION_FADE_WHITE, 0.5f);
}
