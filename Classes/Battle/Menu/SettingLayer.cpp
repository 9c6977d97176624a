/*
 * Runs the battle settings panel, from reading its layout to storing what the player presses.
 * While the file is read, onAssignMember collects the named nodes. Each onEnter then loads the
 * stored values, wires the buttons and builds the volume meters, so the set-up has to be
 * repeatable. A press reaches actionOfButton, which offers the button's tag to one handler per
 * group of settings; a handler passes over tags that are not its own. The values are then flushed,
 * and updateButtons sets the highlights again from the new state.
 */
#include "Battle/Menu/SettingLayer.h"

#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/Menu/SettingLayerLoader.h"
#include "Battle/Menu/SoundVolumeMeter.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Resource/ResourcesManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace Battle {

namespace {

constexpr const char* kTag = "Battle::SettingLayer";

// The members the layer binds; every other name of the file is left to the reader.
const char* const kMemberNames[] = {
    "scrollContainer",
    "scrollView",
    "soundNode",
    "bgmUpButton",
    "bgmDownButton",
    "seUpButton",
    "seDownButton",
    "hpPlayerType1Button",
    "hpPlayerType2Button",
    "hpEnemyONButton",
    "hpEnemyOFFButton",
    "effectUnitControllerON",
    "effectUnitControllerOFF",
    "effectBattleStageON",
    "effectBattleStageOFF",
    "commandSelectionTypeReset",
    "commandSelectionTypeKeep",
    "commandSelectionNode",
    "endNoticeTypeON",
    "endNoticeTypeOFF",
    "endNoticeNode",
};

// Pairs a button's name in the layout with the tag that actionOfButton later tells it by. The name
// has to stand in kMemberNames as well, since onAssignMember keeps no others.
struct WiredButton {
    const char* member;
    int tag;
};

// The effect-mode buttons are in none of these four tables, so setupForLoadedCCB gives them
// neither a tag nor a handler.
const WiredButton kVolumeButtons[] = {
    {"bgmUpButton", SettingLayer::TAG_BGM_UP},
    {"bgmDownButton", SettingLayer::TAG_BGM_DOWN},
    {"seUpButton", SettingLayer::TAG_SE_UP},
    {"seDownButton", SettingLayer::TAG_SE_DOWN},
};
const WiredButton kHpButtons[] = {
    {"hpPlayerType1Button", SettingLayer::TAG_HP_PLAYER_TYPE1},
    {"hpPlayerType2Button", SettingLayer::TAG_HP_PLAYER_TYPE2},
    {"hpEnemyONButton", SettingLayer::TAG_HP_ENEMY_ON},
    {"hpEnemyOFFButton", SettingLayer::TAG_HP_ENEMY_OFF},
};
const WiredButton kCommandSelectionButtons[] = {
    {"commandSelectionTypeReset", SettingLayer::TAG_COMMAND_SELECTION_RESET},
    {"commandSelectionTypeKeep", SettingLayer::TAG_COMMAND_SELECTION_KEEP},
};
const WiredButton kEndNoticeButtons[] = {
    {"endNoticeTypeON", SettingLayer::TAG_END_NOTICE_ON},
    {"endNoticeTypeOFF", SettingLayer::TAG_END_NOTICE_OFF},
};

// The meters: size, places in the sound row, and their bars.
const engine::Size kMeterSize(90.0f, 64.0f);
const engine::Vec2 kBgmMeterPosition(140.0f, 220.0f);
const engine::Vec2 kSeMeterPosition(140.0f, 90.0f);

const engine::Color4B kTitleShadowColor(0, 0, 0, 255);
const engine::Size kTitleShadowOffset(3.0f, -3.0f);
constexpr int kTitleShadowBlur = 4;

engine::UserDefault* store()
{
    return engine::UserDefault::getInstance();
}

} // namespace

SettingLayer* SettingLayer::createFromCcbi()
{
    SettingLayerLoader* loader = SettingLayerLoader::create();
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root =
        resources != nullptr && loader != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName, loader) : nullptr;
    auto* layer = dynamic_cast<SettingLayer*>(root);
    if (layer == nullptr) {
        engine::Log::warning(kTag, std::string("no settings panel from ") + kLayoutFile);
        return nullptr;
    }
    return layer;
}

SettingLayer::~SettingLayer() = default;

bool SettingLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Sets the bars of each meter and also the volume step, 1 / 5 = 0.2. steppedVolume rounds down
    // to tenths, so the step has to be made of whole tenths: with 4 bars, 1.0 - 0.25 would end at
    // 0.7.
    _meterBarCount = 5.0f;
    return true;
}

bool SettingLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || node == nullptr) {
        return false;
    }
    for (const char* name : kMemberNames) {
        if (memberName == name) {
            _members.keep(memberName, node);
            return true;
        }
    }
    return false;
}

engine::Node* SettingLayer::getMemberNode(const std::string& memberName) const
{
    return _members.find(memberName);
}

engine::ControlButton* SettingLayer::getButton(const std::string& memberName) const
{
    return _members.findAs<engine::ControlButton>(memberName);
}

void SettingLayer::onEnter()
{
    engine::Layer::onEnter();
    setupForLoadedCCB();
}

// ---- set-up ---------------------------------------------------------------------------------------

void SettingLayer::setupForLoadedCCB()
{
    setupScrollList();
    for (const WiredButton& wired : kVolumeButtons) {
        setupButton(getButton(wired.member), wired.tag);
    }
    // Read before the meters are built, because setupVolumeMeters lights their bars from these
    // two. Without a stored value both are full.
    _bgmVolume = store()->getFloatForKey(kKeyBgmVolume, 1.0f);
    _seVolume = store()->getFloatForKey(kKeySeVolume, 1.0f);
    setupVolumeMeters(getMemberNode("soundNode"));

    for (const WiredButton& wired : kHpButtons) {
        setupButton(getButton(wired.member), wired.tag);
    }
    _hpDisplayPlayer = store()->getIntegerForKey(kKeyHpDisplayPlayer, 1);
    _hpDisplayEnemy = store()->getBoolForKey(kKeyHpDisplayEnemy, true);

    // The effect-mode rows are shown but take no input: opening the settings turns both modes off.
    store()->setBoolForKey(kKeyEffectModeUnitController, false);
    store()->setBoolForKey(kKeyEffectModeBattleStage, false);
    store()->flush();

    if (engine::Node* row = getMemberNode("commandSelectionNode")) {
        row->setVisible(true);
    }
    for (const WiredButton& wired : kCommandSelectionButtons) {
        setupButton(getButton(wired.member), wired.tag);
    }
    if (engine::Node* row = getMemberNode("endNoticeNode")) {
        row->setVisible(true);
    }
    for (const WiredButton& wired : kEndNoticeButtons) {
        setupButton(getButton(wired.member), wired.tag);
    }
    // Comes last, since the highlights follow the HP values and effect modes set above.
    updateButtons();
}

void SettingLayer::setupScrollList()
{
    engine::Node* container = getMemberNode("scrollContainer");
    auto* view = dynamic_cast<engine::ScrollView*>(getMemberNode("scrollView"));
    // Without either node the list stays as the layout made it; the buttons are still set up
    // afterwards.
    if (container == nullptr || view == nullptr) {
        engine::Log::warning(kTag, "no scrolling list in the layout");
        return;
    }
    // Every entry rebuilds the list; the container is already the view's content after the first.
    if (view->getContainer() != container) {
        // The container may still hang under its parent from the layout and has to leave it before
        // the view takes it; false asks for no cleanup, so the move does not end what runs on it.
        container->removeFromParentAndCleanup(false);
        container->setPosition(engine::Vec2::ZERO);
        view->setContainer(container);
    }
    view->setBounceable(false);
    const float contentHeight = container->getContentSize().height;
    const float visibleHeight = view->getViewSize().height;
    // The offset counts from the bottom, so the top of the list needs a negative one: 800 high
    // content in a 500 high view starts at -300. Content that fits stays at 0.
    const float top = contentHeight > visibleHeight ? -(contentHeight - visibleHeight) : 0.0f;
    view->setContentOffset(engine::Vec2(0.0f, top), false);
}

void SettingLayer::setupButton(engine::ControlButton* button, int tag)
{
    if (button == nullptr) {
        return;
    }
    // The tag is all that actionOfButton goes by, so two wired buttons must not share one.
    button->setTag(tag);
    button->setZoomOnTouchDown(true);
    // Every entry wires the buttons again: the handler is set once, not once per entry.
    button->removeTargetWithActionForControlEvents(this, nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    button->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::Control::EventType event) { actionOfButton(sender, event); },
        engine::Control::EventType::TOUCH_UP_INSIDE);
    if (auto* title = dynamic_cast<engine::Label*>(button->getTitleLabel())) {
        title->enableShadow(kTitleShadowColor, kTitleShadowOffset, kTitleShadowBlur);
    }
}

void SettingLayer::setupVolumeMeters(engine::Node* soundNode)
{
    if (soundNode == nullptr) {
        engine::Log::warning(kTag, "no sound row for the volume meters");
        return;
    }
    const int bars = static_cast<int>(_meterBarCount);
    auto makeMeter = [&](engine::RefPtr<SoundVolumeMeter>& meter, const engine::Vec2& position) {
        if (meter) {
            // The meter of the entry before is taken out first, or each entry would lay one more
            // on top.
            meter->removeFromParent();
        }
        meter = SoundVolumeMeter::create(bars);
        if (!meter) {
            return;
        }
        meter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Makes the position count for the anchor, here the middle: the BGM meter of 90 by 64 at
        // (140, 220) covers x 95 to 185 and y 188 to 252.
        meter->ignoreAnchorPointForPosition(false);
        meter->setContentSize(kMeterSize);
        meter->setPosition(position);
        soundNode->addChild(meter.get());
    };
    makeMeter(_bgmMeter, kBgmMeterPosition);
    makeMeter(_seMeter, kSeMeterPosition);
    updateVolumeMeter(_bgmMeter.get(), _bgmVolume);
    updateVolumeMeter(_seMeter.get(), _seVolume);
}

void SettingLayer::updateVolumeMeter(SoundVolumeMeter* meter, float volume) const
{
    if (meter == nullptr) {
        return;
    }
    // Each bar stands for 1 / count of the volume. With 5 bars, 0.6 lights 3 and 0.5 lights 2, as
    // a part of a bar is dropped. A meter without bars gets 0 and no division.
    const int count = meter->getBarCount();
    // A tiny margin keeps a stored 0.6 (0.59999...) at three bars, as the player chose it.
    const int lit = volume > 0.0f && count > 0
                        ? static_cast<int>(std::floor(volume / (1.0f / static_cast<float>(count)) + 1e-4f))
                        : 0;
    meter->update(lit);
}

// ---- buttons ----------------------------------------------------------------------------------

void SettingLayer::actionOfButton(engine::Ref* sender, engine::Control::EventType)
{
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button == nullptr) {
        return;
    }
    const int tag = button->getTag();
    actionOfSoundButtons(tag);
    actionOfHpDisplayButtons(tag);
    actionOfEffectModeButtons(tag);
    actionOfCommandSelectionButtons(tag);
    actionOfEndNotificationButtons(tag);
    // The handlers only set values in the store; this one flush writes them out, so it has to
    // follow them all.
    store()->flush();
    KWAudioEngine::sharedInstance()->playEffect(kDecideSound);
    updateButtons();
}

void SettingLayer::actionOfSoundButtons(int tag)
{
    const float step = 1.0f / _meterBarCount;
    switch (tag) {
    case TAG_BGM_UP:
        updateVolumeBGM(step);
        break;
    case TAG_BGM_DOWN:
        updateVolumeBGM(-step);
        break;
    case TAG_SE_UP:
        updateVolumeSE(step);
        break;
    case TAG_SE_DOWN:
        updateVolumeSE(-step);
        break;
    default:
        // Leaves before the store below, so a press on another group's button touches neither the
        // volumes nor the music.
        return;
    }
    storeVolumesAndFollowMusic();
}

namespace {

// The volume one step away, on the tenths, with anything below one step silent and at most full.
float steppedVolume(float current, float delta, float step)
{
    // The small margin keeps 0.6 - 0.2 at 0.4 rather than 0.39999 and so 0.3.
    float volume = std::floor((current + delta) * 10.0f + 1e-3f) * 0.1f;
    // Catches negative results too: 0.1 - 0.2 rounds to -0.1 and becomes 0, and so does 0.3 - 0.2
    // = 0.1, which is under the step of 0.2. The margin lets a result of exactly one step through.
    if (volume < step - 1e-4f) {
        volume = 0.0f;
    }
    return std::min(volume, 1.0f);
}

} // namespace

void SettingLayer::updateVolumeBGM(float delta)
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    // The step starts from the volume the audio engine has now, not from _bgmVolume, which holds
    // the value read at entry until this method replaces it.
    const float volume = steppedVolume(audio->getBgmVolume(), delta, 1.0f / _meterBarCount);
    audio->setBgmVolume(volume, true);
    updateVolumeMeter(_bgmMeter.get(), volume);
    _bgmVolume = volume;
}

void SettingLayer::updateVolumeSE(float delta)
{
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    const float volume = steppedVolume(audio->getEffectVolume(), delta, 1.0f / _meterBarCount);
    audio->setEffectVolume(volume, true);
    updateVolumeMeter(_seMeter.get(), volume);
    _seVolume = volume;
}

void SettingLayer::storeVolumesAndFollowMusic()
{
    // Both volumes are written after a press on either pair; the untouched one goes back as it was
    // read or last stepped.
    store()->setFloatForKey(kKeyBgmVolume, _bgmVolume);
    store()->setFloatForKey(kKeySeVolume, _seVolume);
    KWAudioEngine* audio = KWAudioEngine::sharedInstance();
    // Going from 0.2 to 0 stops the music, and going up from 0 starts it again. The test runs
    // after an SE press too, so that press also starts music that is not playing while the BGM
    // volume is above 0.
    if (_bgmVolume <= 0.0f && audio->isBgmPlaying()) {
        audio->stopBgm();
    } else if (_bgmVolume > 0.0f && !audio->isBgmPlaying()) {
        audio->stopBgm();
        audio->playSetBgm(false);
    }
}

void SettingLayer::actionOfHpDisplayButtons(int tag)
{
    switch (tag) {
    case TAG_HP_PLAYER_TYPE1:
    case TAG_HP_PLAYER_TYPE2:
        _hpDisplayPlayer = tag == TAG_HP_PLAYER_TYPE1 ? 1 : 2;
        store()->setIntegerForKey(kKeyHpDisplayPlayer, _hpDisplayPlayer);
        break;
    case TAG_HP_ENEMY_ON:
    case TAG_HP_ENEMY_OFF:
        _hpDisplayEnemy = tag == TAG_HP_ENEMY_ON;
        store()->setBoolForKey(kKeyHpDisplayEnemy, _hpDisplayEnemy);
        break;
    default:
        return;
    }
    // Without a layer manager the choice is only stored. The two calls pass no value, so the store
    // is written before them.
    if (BattleLayerManager* layers = BattleStepContext::layerManager()) {
        layers->updateHPDisplayOfUnits();
        layers->updateHPDisplayOfEnemies();
    }
}

void SettingLayer::actionOfEffectModeButtons(int)
{
    // The effect-mode rows take no input.
}

void SettingLayer::actionOfCommandSelectionButtons(int tag)
{
    if (tag == TAG_COMMAND_SELECTION_RESET) {
        // The type is handed to CommandSelectInfo and not written to the store here; updateButtons
        // asks it back from there.
        CommandSelectInfo::setSelectionType(CommandSelectInfo::SELECTION_TYPE_ONCE);
    } else if (tag == TAG_COMMAND_SELECTION_KEEP) {
        CommandSelectInfo::setSelectionType(CommandSelectInfo::SELECTION_TYPE_KEEP);
    }
}

void SettingLayer::actionOfEndNotificationButtons(int tag)
{
    if (tag == TAG_END_NOTICE_ON || tag == TAG_END_NOTICE_OFF) {
        store()->setBoolForKey(kKeyBattleEndNotification, tag == TAG_END_NOTICE_ON);
    }
}

// ---- highlights -------------------------------------------------------------------------------

void SettingLayer::highlightPair(const char* first, const char* second, bool firstChosen)
{
    // The highlighted state marks the chosen one of two buttons, so both are set each time:
    // leaving one out would keep an old mark lit. A missing button is skipped.
    if (engine::ControlButton* button = getButton(first)) {
        button->setHighlighted(firstChosen);
    }
    if (engine::ControlButton* button = getButton(second)) {
        button->setHighlighted(!firstChosen);
    }
}

void SettingLayer::updateButtons()
{
    if (getButton("hpEnemyONButton") != nullptr && getButton("hpEnemyOFFButton") != nullptr) {
        highlightPair("hpEnemyONButton", "hpEnemyOFFButton", _hpDisplayEnemy);
        // Any stored player value but 1 highlights type 2.
        highlightPair("hpPlayerType1Button", "hpPlayerType2Button", _hpDisplayPlayer == 1);
    }
    // Highlighted ON while the stored mode is off: the row shows the effects as full.
    highlightPair("effectUnitControllerON", "effectUnitControllerOFF",
                  !store()->getBoolForKey(kKeyEffectModeUnitController, true));
    highlightPair("effectBattleStageON", "effectBattleStageOFF",
                  !store()->getBoolForKey(kKeyEffectModeBattleStage, true));
    // Any type but ONCE highlights the Keep button.
    highlightPair("commandSelectionTypeReset", "commandSelectionTypeKeep",
                  CommandSelectInfo::getSelectionType() == CommandSelectInfo::SELECTION_TYPE_ONCE);
    // Until something is stored the notice counts as off, and OFF is lit.
    highlightPair("endNoticeTypeON", "endNoticeTypeOFF", store()->getBoolForKey(kKeyBattleEndNotification, false));
}

} // namespace Battle
