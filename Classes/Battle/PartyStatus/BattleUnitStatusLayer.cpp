/*
 * Builds the panel of one unit on a plate sprite, fills it from a battle character and slides it
 * on and off the screen. init() makes the parts without unit data; setupWithUnit() then supplies
 * texture, name, commands and HP, and the update methods pass later changes on. _characterNumber
 * ties the panel to its unit, with 0 meaning none, and _inBattle tells whether that unit is on the
 * field. After setup the HP follows the unit's bar on the stage, not the character.
 * setDefaultPosition() has to come before enterBattle(), which slides to that place.
 */
#include "Battle/PartyStatus/BattleUnitStatusLayer.h"

#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"
#include "Battle/PartyStatus/BattleCommandMPBar.h"
#include "Battle/PartyStatus/BattleUnitCommandsLayer.h"
#include "Battle/PartyStatus/BattleUnitStatusIcon.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Step/BattleStepContext.h"
#include "Core/Widget/SpriteBar.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kNameFont = "fonts/gsan-serif2.fnt";
constexpr const char* kNumberFont = "fonts/gsan-serif-number.fnt";
constexpr const char* kPlateFile = "battle-table_1.png";
// Used while the bar is being built; setupHPLayers() swaps in the gauge of the unit's own attack
// attribute.
constexpr int kHPBarAttribute = 2;
constexpr float kEnterDuration = 0.8f;
constexpr float kDropoutDuration = 1.0f;

const engine::Size kPanelSize(640.0f, 100.0f);
const engine::Rect kIconRect(57.0f, 46.0f, 100.0f, 100.0f);
const engine::Vec2 kNamePosition(142.0f, 80.0f);
const engine::Vec2 kNumberPosition(124.0f, 80.0f);
const engine::Rect kCommandsRect(106.0f, 0.0f, 526.0f, 64.0f);
const engine::Rect kAddedEffectsRect(370.0f, 58.0f, 270.0f, 36.0f);

// Font sizes are meant for a screen 640 wide and grow with the real frame: a frame width of 1280
// gives 2, so the 22-point name is set at 44.
float fontScale()
{
    return engine::Director::getInstance()->getFrameSize().width / 640.0f;
}

engine::Label* bitmapLabel(const char* font, const char* text, float size, const engine::Vec2& anchor)
{
    engine::Label* label = engine::Label::createWithBMFont(font, text);
    if (label != nullptr) {
        label->setBMFontSize(size * fontScale());
        label->setAnchorPoint(anchor);
    }
    return label;
}

engine::Sprite* gaugeOfAttribute(int attribute)
{
    return engine::Sprite::create("images/common/" + ResourcesManager::getGaugeFileNameByAttribute(attribute));
}

void addTo(engine::Node* parent, engine::Node* child, int zOrder = 0)
{
    if (parent != nullptr && child != nullptr) {
        parent->addChild(child, zOrder);
    }
}

} // namespace

BattleUnitStatusLayer::~BattleUnitStatusLayer() = default;

// Succeeds only when the command row exists. If the plate sprite cannot be made, initSubLayers()
// returns before creating the row, so a new panel fails here too.
bool BattleUnitStatusLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setPosition(engine::Vec2(320.0f, 0.0f));
    setContentSize(kPanelSize);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // With this off the anchor counts: position (320, 0) is the panel's middle, so it spans x 0 to
    // 640 and y -50 to 50 until it is moved.
    ignoreAnchorPointForPosition(false);
    initSubLayers();
    return static_cast<bool>(_commandsLayer);
}

void BattleUnitStatusLayer::initSubLayers()
{
    _bgSprite = engine::Sprite::create();
    if (!_bgSprite) {
        return;
    }
    _bgSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _bgSprite->setPosition(engine::Vec2(kPanelSize.width / 2.0f, kPanelSize.height / 2.0f));
    addChild(_bgSprite.get());

    if (!_commandsLayer) {
        _commandsLayer = BattleUnitCommandsLayer::create();
    }
    if (_commandsLayer) {
        // On a rebuild the row may still hang on the old plate, and it has to leave that parent
        // before it can join the new one.
        _commandsLayer->removeFromParent();
        _commandsLayer->setPosition(kCommandsRect.origin);
        _commandsLayer->setContentSize(kCommandsRect.size);
        addTo(_bgSprite.get(), _commandsLayer.get());
    }

    _nameLabel = bitmapLabel(kNameFont, "Name", 22.0f, engine::Vec2(0.0f, 0.5f));
    addTo(_bgSprite.get(), _nameLabel.get());

    _icon = BattleUnitStatusIcon::createWithRect(kIconRect);
    addTo(_bgSprite.get(), _icon.get());
    if (_icon) {
        // The icon holds the number, but the number hangs on the plate, so its position is in
        // plate coordinates and the icon's scaling does not touch it.
        _icon->getNumberIcon()->setPosition(kNumberPosition);
        addTo(_bgSprite.get(), _icon->getNumberIcon());
    }

    _addedEffectsLayer = BattleAddedEffectsLayer::create();
    if (_addedEffectsLayer) {
        _addedEffectsLayer->setPosition(kAddedEffectsRect.origin);
        _addedEffectsLayer->setContentSize(kAddedEffectsRect.size);
        addTo(_bgSprite.get(), _addedEffectsLayer.get());
    }
    initHPLayers(_icon.get());
}

// Drops the old bar and number first; without an icon both stay empty and the later HP methods
// skip them.
void BattleUnitStatusLayer::initHPLayers(BattleUnitStatusIcon* icon)
{
    _hpBar.reset();
    _hpLabel.reset();
    if (icon == nullptr) {
        return;
    }
    engine::Sprite* frame = engine::Sprite::create("images/battle/bar.png");
    engine::Sprite* value = gaugeOfAttribute(kHPBarAttribute);
    if (frame != nullptr && value != nullptr) {
        const float height = value->getContentSize().height;
        if (height > 0.0f) {
            // Makes the gauge 4 points taller whatever its height: 20 gives a scale of 24 / 20 =
            // 1.2. The check above avoids a division by zero.
            value->setScaleY((height + 4.0f) / height);
        }
        const engine::Size size = frame->getContentSize();
        _hpBar = SpriteBar::createWithSprite(
            frame, value, nullptr, engine::Rect(0.0f, 0.0f, size.width, size.height - 4.0f), engine::Size(-2.0f, 0.0f));
    }
    if (_hpBar) {
        _hpBar->setPosition(engine::Vec2(1.0f, 6.0f));
        _hpBar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        _hpBar->setScale(0.56f, 0.6f);
        // Depths 3 and 4 put the bar, then the number, above the icon's picture (1) and targeting
        // mark (2).
        icon->addChild(_hpBar.get(), 3);
    }
    _hpLabel = bitmapLabel(kNumberFont, "0", 19.0f, engine::Vec2(1.0f, 0.0f));
    if (_hpLabel) {
        // The anchor is the lower right corner, so longer numbers grow to the left.
        _hpLabel->setPosition(engine::Vec2(icon->getBoundingBox().size.width - 12.0f, 10.0f));
        icon->addChild(_hpLabel.get(), 4);
    }
}

void BattleUnitStatusLayer::setCommandUpdates(bool enabled)
{
    if (_commandsLayer) {
        _commandsLayer->setUpdateEnabled(enabled);
    }
}

// Leaves the panel unchanged when the character or its record is null. This is the one place that
// can set _inBattle to true, so dropoutBattle() does nothing for a unit that was set up off the
// field.
void BattleUnitStatusLayer::setupWithUnit(BattleCharacter* character)
{
    Character* record = character != nullptr ? character->getCharacterData() : nullptr;
    if (record == nullptr) {
        return;
    }
    _characterNumber = character->getCharacterNumber();
    _inBattle = character->getPositionStatus() == BattleCharacter::POSITION_STATUS_FIELD;
    if (_bgSprite) {
        engine::String* plate = ResourcesManager::makeFileUrl("images/battle", kPlateFile);
        _bgSprite->setTexture(plate->getCString());
    }
    if (_nameLabel) {
        _nameLabel->setString(record->getName());
        _nameLabel->setPosition(kNamePosition);
    }
    if (_icon) {
        _icon->setupWithCharacter(character);
    }
    if (_commandsLayer) {
        _commandsLayer->setupWithUnit(character);
        _commandsLayer->setupCommandButtons(record->getCommands());
    }
    setupHPLayers(character);
    if (!_inBattle || !_commandsLayer) {
        return;
    }
    _commandsLayer->setUpdateEnabled(true);
    if (engine::Sprite* bar = _commandsLayer->getMPBar() ? _commandsLayer->getMPBar()->getBar() : nullptr) {
        bar->setVisible(true);
    }
}

// Detaches the parts from the plate and the plate from the panel, while the RefPtr members still
// hold the objects. Showing a unit again therefore takes initSubLayers() to attach a plate, not
// setupWithUnit() alone.
void BattleUnitStatusLayer::setupForDisable()
{
    setVisible(false);
    setCommandUpdates(false);
    if (_bgSprite) {
        _bgSprite->removeAllChildren();
        _bgSprite->removeFromParent();
    }
    _inBattle = false;
    _characterNumber = 0;
}

bool BattleUnitStatusLayer::enterBattle(float delay, int tag)
{
    // A panel already at rest gets no action, and its icon is not told to enter either.
    if (getPosition() == _defaultPosition) {
        return false;
    }
    delay = std::max(delay, 0.0f);
    engine::Action* move =
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::EaseSineOut::create(engine::MoveTo::create(kEnterDuration, _defaultPosition)));
    move->setTag(tag);
    runAction(move);
    if (_icon) {
        // The icon waits until the slide is over: with a delay of 0.5 it enters after 0.5 + 0.8 =
        // 1.3 seconds.
        _icon->enterBattle(delay + kEnterDuration, tag);
    }
    return true;
}

void BattleUnitStatusLayer::dropoutBattle(int tag)
{
    if (!_inBattle) {
        return;
    }
    // Cleared before the slide starts, so a second call returns early and does not start another
    // one.
    _inBattle = false;
    if (_icon) {
        _icon->setUpdateEnable(false);
    }
    // This is x = 960. The panel is centred on its position, so its left edge ends at 960 - 320 =
    // 640, just past the right side of a 640-wide layout.
    const engine::Vec2 out(getContentSize().width * 1.5f, getPositionY());
    engine::Action* move = engine::EaseExponentialIn::create(engine::MoveTo::create(kDropoutDuration, out));
    move->setTag(tag);
    runAction(move);
}

void BattleUnitStatusLayer::setupHPLayers(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    if (_hpBar) {
        _hpBar->setValueSprite(gaugeOfAttribute(character->getAttackAttributeType()), nullptr);
        _hpBar->setupValues(static_cast<float>(character->getHPMax()), 0.0f, static_cast<float>(character->getHP()));
    }
    if (_hpLabel) {
        _hpLabel->setString(std::to_string(character->getHP()));
    }
    updateVisibleOfHP();
}

// Ignores its argument and reads the stage bar instead. The cast drops fractions, so 99.7 becomes
// 99 before validationHP(). With no unit, stage, view or stage bar the last values stay.
void BattleUnitStatusLayer::updateHPLayers(int /*value*/)
{
    BattleStageLayer* stage = BattleStepContext::stageLayer();
    BattleCharacterLayer* view =
        stage != nullptr && isEnable() ? stage->getCharacterLayerByNo(_characterNumber) : nullptr;
    SpriteBar* stageBar = view != nullptr ? view->getHpBar() : nullptr;
    if (stageBar == nullptr) {
        return;
    }
    const int hp = Character::validationHP(static_cast<int>(stageBar->getCurrentValue()));
    if (_hpBar) {
        _hpBar->updateCurrentValue(static_cast<float>(hp));
    }
    if (_hpLabel) {
        _hpLabel->setString(std::to_string(hp));
    }
}

void BattleUnitStatusLayer::updateVisibleOfHP()
{
    // With no stored setting the default applies and the HP is hidden.
    const bool shown =
        engine::UserDefault::getInstance()->getIntegerForKey(kHPDisplayKey, HP_DISPLAY_HIDDEN) == HP_DISPLAY_SHOWN;
    for (engine::Node* part : {static_cast<engine::Node*>(_hpLabel.get()), static_cast<engine::Node*>(_hpBar.get())}) {
        if (part != nullptr) {
            part->setVisible(shown);
        }
    }
}

void BattleUnitStatusLayer::updateWithUnitData(BattleCharacter* character)
{
    if (_addedEffectsLayer) {
        _addedEffectsLayer->updateWithCharacter(character);
    }
}

void BattleUnitStatusLayer::updateWithUnitData(BattleCharacter* character, int commandID)
{
    updateWithUnitData(character);
    if (_commandsLayer) {
        _commandsLayer->updateForExecutedCommand(commandID);
    }
}

// The result is not read; the effect icons are refreshed from the character, and the HP is left to
// updateHPLayers().
void BattleUnitStatusLayer::updateWithActionResult(BattleActionResultData* /*result*/, BattleCharacter* character)
{
    updateWithUnitData(character);
}

// The MP bar is reached through the command row, so without a row there is nothing to synchronise.
void BattleUnitStatusLayer::updateAtSynchronizedTimingWithUnits()
{
    if (!_commandsLayer) {
        return;
    }
    _commandsLayer->updateAtSynchronizedTimingWithUnits();
    if (BattleCommandMPBar* bar = _commandsLayer->getMPBar()) {
        bar->updateAtSynchronizedTimingWithUnits();
    }
}

void BattleUnitStatusLayer::setupForBeforeResult()
{
    setCommandUpdates(false);
}

void BattleUnitStatusLayer::setupForNextStage()
{
    if (_icon) {
        _icon->setTargetingMarkEnable(false);
    }
}
