/*
 * Builds the battle's stop, speed and auto buttons and turns their taps into calls on the shared
 * battle system. init creates the buttons through initSubLayers, and setupWithRect then places
 * those that exist, so it has to run after init. A tap goes through buttonTapAction, which drops
 * it once the battle is decided and otherwise picks a handler by the tag of the tapped node. The
 * handlers act on the battle system first and change a button picture and play the sound
 * afterwards. The three button pointers may be null, and the methods check them before use.
 */
#include "Battle/PartyStatus/BattleProgressController.h"

#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/ControlButton.h"

#include <initializer_list>

namespace {

constexpr const char* kTag = "BattleProgressController";
constexpr const char* kFastNormalImage = "btn-start.png";
constexpr const char* kStopImage = "btn-stop.png";
constexpr const char* kAutoOnImage = "btn_auto.png";
constexpr const char* kAutoOffImage = "btn_auto_.png";

// Falls back to an empty string when no url comes back, so callers need no null check of their
// own.
std::string imagePath(const std::string& file)
{
    engine::String* url = ResourcesManager::makeFileUrl(BattleProgressController::kImageFolder, file.c_str());
    return url ? url->getString() : std::string();
}

// Each state gets a picture of its own: a button's state pictures are its children.
void setBackgrounds(engine::ControlButton* button, const std::string& path,
                    std::initializer_list<engine::Control::State> states)
{
    for (engine::Control::State state : states) {
        // A state whose sprite cannot be created is skipped and keeps the background it had.
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path)) {
            button->setBackgroundSpriteForState(sprite, state);
        }
    }
}

// True while no button may act: the last wave is being won, or the battle was lost.
bool isBattleDecided()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    BattleLogics* logics = BattleStepContext::logics();
    // A battle whose waves are not set up yet is neither won nor lost.
    if (!data || !data->getRunningBattleData()) {
        return false;
    }
    // Beaten enemies decide the battle only in the last wave; in wave 1 of 3 the buttons go on
    // working while the next wave is due.
    if (data->isLastStage() && logics && logics->isLoseOfEnemies()) {
        return true;
    }
    // A game over counts in any wave, and also when there is no logics object.
    return data->isGameOver();
}

} // namespace

bool BattleProgressController::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    initSubLayers();
    return true;
}

void BattleProgressController::initSubLayers()
{
    Battle::System* system = Battle::System::sharedSystem();
    // Leaving here keeps all three button pointers null, yet init still succeeds and the layer
    // exists without buttons.
    if (system && system->isTutorialHideUpperUI()) {
        return;
    }
    // Every button is as large as the speed button's picture.
    std::optional<engine::Size> size;
    // If this picture cannot be loaded, size stays empty and the buttons keep the size they were
    // created with.
    if (engine::Scale9Sprite* sizing = engine::Scale9Sprite::create(imagePath(kFastNormalImage))) {
        size = sizing->getContentSize();
    }
    _fastButton = createButton(kFastNormalImage, kFastButtonTag, size);
    _stopButton = createButton(kStopImage, kStopButtonTag, size);
    BattleDataManager* data = BattleStepContext::dataManager();
    // The button starts with the off picture without asking for the current mode;
    // setupFastAutoBattleButtonState is what switches it to the on picture.
    if (data && data->isAutoBattle()) {
        _autoButton = createButton(kAutoOffImage, kAutoButtonTag, size);
    }
}

engine::ControlButton* BattleProgressController::createButton(const std::string& file, int tag,
                                                              const std::optional<engine::Size>& size)
{
    const std::string path = imagePath(file);
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(path);
    engine::ControlButton* button = background ? engine::ControlButton::create(background) : nullptr;
    if (!button) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no button picture %s/%s", kImageFolder, file.c_str());
        return nullptr;
    }
    // The normal state already shows the picture; the other states get their own copy of it.
    setBackgrounds(button, path, {engine::Control::State::HIGH_LIGHTED, engine::Control::State::DISABLED});
    if (size) {
        button->setPreferredSize(*size);
    }
    button->setZoomOnTouchDown(true);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setTag(tag);
    // TOUCH_UP_INSIDE fires when the finger is lifted over the button, so sliding off it before
    // letting go cancels the tap.
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { buttonTapAction(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    // The child list keeps the button alive while the members hold plain pointers, so a button
    // taken off the layer needs its member cleared too.
    addChild(button);
    return button;
}

void BattleProgressController::setupWithRect(const engine::Rect& rect)
{
    setContentSize(rect.size);
    setPosition(rect.origin);
    if (_fastButton) {
        // With an auto button the centres stand at -34, 64 and 162, which is 98 apart each time.
        // Without it the speed button moves to 60, 102 from the stop button.
        _fastButton->setPosition(engine::Vec2(_autoButton ? 64.0f : 60.0f, 0.0f));
    }
    if (_stopButton) {
        _stopButton->setPosition(engine::Vec2(162.0f, 0.0f));
    }
    if (_autoButton) {
        _autoButton->setPosition(engine::Vec2(-34.0f, 0.0f));
    }
}

void BattleProgressController::setupTutorial(float z)
{
    if (_fastButton) {
        _fastButton->setGlobalZOrder(z);
    }
}

// The event is not looked at; only the sender's tag chooses the action, which lets pauseProgress
// call this without a real touch.
void BattleProgressController::buttonTapAction(engine::Ref* sender, engine::Control::EventType /*event*/)
{
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The check for a decided battle sits here and not in the handlers, so code that calls a
    // handler directly goes past it.
    if (!node || isBattleDecided()) {
        return;
    }
    switch (node->getTag()) {
    case kStopButtonTag:
        updatePauseState();
        break;
    case kFastButtonTag:
        updateBattleSpeed();
        break;
    case kAutoButtonTag:
        updateAuteBattleMode();
        break;
    default:
        break;
    }
}

void BattleProgressController::pauseProgress()
{
    // Going through buttonTapAction gives the back key the same limits as a tap. While the
    // tutorial hides the buttons there is no stop button and the key does nothing.
    if (_stopButton) {
        buttonTapAction(_stopButton, engine::Control::EventType::TOUCH_UP_INSIDE);
    }
}

void BattleProgressController::playTapSound()
{
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->soundEffectPlayWithDelayAndFilepath(0.0f, kTapSound);
    }
}

void BattleProgressController::updatePauseState()
{
    Battle::System* system = Battle::System::sharedSystem();
    // The order matters: pause() is called only when the battle is not paused yet, and a refusal
    // leaves picture and sound alone. This button never resumes the battle.
    if (!system || system->isPause() || !system->pause()) {
        return;
    }
    // The speed button goes back to the normal picture whichever speed was on before the pause.
    setupFastPlayButtonState(Battle::System::PLAY_MODE_NORMAL);
    playTapSound();
}

void BattleProgressController::updateBattleSpeed()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system || system->getPlayMode() == Battle::System::PLAY_MODE_INVALID) {
        return;
    }
    // Starts as the current mode, so a mode without a case below just has its own picture set
    // again.
    int reported = system->getPlayMode();
    switch (system->getPlayMode()) {
    case Battle::System::PLAY_MODE_NORMAL:
        reported = system->playOnFast();
        break;
    // The picture follows the mode the system returns, not the one asked for: if playOnMegaFast
    // reports the fast mode, the button stays on btn-start_on.png.
    case Battle::System::PLAY_MODE_FAST:
        reported = system->playOnMegaFast();
        break;
    case Battle::System::PLAY_MODE_MEGA_FAST:
        reported = system->playOnNormal();
        break;
    default:
        break;
    }
    setupFastPlayButtonState(reported);
    playTapSound();
}

void BattleProgressController::updateAuteBattleMode()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system) {
        return;
    }
    if (system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON) {
        system->disableAutoBattle();
    } else {
        system->enableAutoBattle(true);
    }
    // The mode is read again after the switch, so the button shows what the system really did with
    // the request.
    setupFastAutoBattleButtonState(system->getAutoBattleMode());
    playTapSound();
}

std::string BattleProgressController::fastButtonImage(int playMode)
{
    switch (playMode) {
    case Battle::System::PLAY_MODE_NORMAL:
        return kFastNormalImage;
    case Battle::System::PLAY_MODE_FAST:
        return "btn-start_on.png";
    case Battle::System::PLAY_MODE_MEGA_FAST:
        return "btn-start_3.png";
    default:
        // The empty name tells setupFastPlayButtonState to leave the picture as it is.
        return std::string();
    }
}

std::string BattleProgressController::autoButtonImage(int autoBattleMode)
{
    // Any mode other than ON counts as off.
    return autoBattleMode == Battle::System::AUTO_BATTLE_MODE_ON ? kAutoOnImage : kAutoOffImage;
}

void BattleProgressController::setupFastPlayButtonState(int mode)
{
    const std::string file = fastButtonImage(mode);
    if (_fastButton && !file.empty()) {
        setButtonTexture(_fastButton, file);
    }
}

void BattleProgressController::setupFastAutoBattleButtonState(int mode)
{
    if (_autoButton) {
        setButtonTexture(_autoButton, autoButtonImage(mode));
    }
}

void BattleProgressController::setButtonTexture(engine::ControlButton* button, const std::string& file)
{
    if (!button) {
        return;
    }
    // All three states have to change together, because createButton gave each its own picture; a
    // state left out would show the old one while pressed or disabled.
    setBackgrounds(
        button, imagePath(file),
        {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED, engine::Control::State::DISABLED});
}

std::string BattleProgressController::buttonImageOf(const engine::ControlButton* button)
{
    // The normal state can stand for the others, since setButtonTexture gives all of them the same
    // file.
    engine::Scale9Sprite* sprite =
        button ? button->getBackgroundSpriteForState(engine::Control::State::NORMAL) : nullptr;
    engine::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    engine::Texture2D* texture = frame ? frame->getTexture() : nullptr;
    if (!texture) {
        return std::string();
    }
    const std::string& path = texture->getPath();
    const std::size_t slash = path.find_last_of('/');
    // Keeps what follows the last slash, so images/battle/btn-stop.png gives btn-stop.png; a path
    // without a slash is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
