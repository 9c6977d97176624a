/*
 * Presents one battle character on the stage: skeleton motion, HP display, damage numbers, drops,
 * target mark and boss effects. init builds the layers, then setupWithCharacter binds the
 * BattleCharacter whose data the other methods read. Motions start either directly, as
 * playIdlingMotion does, or as tasks that startMotionTasks hands to the battle layer. _enable
 * gates touches and idling, and _motion records the current motion so that the same one is not
 * started twice. The HP parts sit on _infoLayer, which is not a child of this view and therefore
 * has to be positioned and hidden separately.
 */
#include "Battle/Stage/BattleCharacterLayer.h"

#include "Battle/AT/BattleATLayer.h"
#include "Battle/Action/ActionTaskProperty.h"
#include "Battle/Action/BattleCCBEffect.h"
#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleEffectCreator.h"
#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/CriticalEffect.h"
#include "Battle/Action/DamageValueTotalEffect.h"
#include "Battle/Action/EffectID.h"
#include "Battle/Action/IBuffEffect.h"
#include "Battle/Action/MotionTask.h"
#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleBossConfig.h"
#include "Battle/BattleDataManager.h"
#include "Battle/PartyData.h"
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"
#include "Battle/Stage/BattleCharacterDropItemLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/PartyEffectController.h"
#include "Battle/Step/BattleStepContext.h"
#include "Battle/System.h"
#include "Core/Audio/KWAudioEngine.h"
#include "Core/Json/DataConverter.h"
#include "Core/Save/DebugSwitch.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/SpectrumGenerator.h"
#include "Core/Widget/SpriteBar.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kTag = "BattleCharacterLayer";
constexpr float kSide = 120.0f;
constexpr const char* kNumberFont = "fonts/gsan-serif-number.fnt";
// The same id finds the wall in the PartyEffectController and in the party's own effect data, so
// both lookups in applyWallReaction depend on it.
constexpr int kWallBuffId = 6;
// This and the next value are compared with Battle::System::getStep() cast to int, so they must
// match the numbering of its steps.
constexpr int kStepProgressAT = 10;
constexpr int kStepInAction = 11;
const engine::Vec2 kOutOfStage(-100.0f, -200.0f);

// Decides the sign of playDamageEffect's result and which number effect displayDamage chooses.
bool isRecoveryType(int type)
{
    return type == 2 || type == 4;
}

// May return null after logging; the target mark made from it is optional, and its users test for
// that.
engine::Sprite* battlePackFrame(const char* name)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (sprite == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no sprite frame %s of images/battle_pack", name);
    }
    return sprite;
}

void removeNode(engine::Node* node)
{
    if (node != nullptr) {
        node->removeFromParent();
    }
}

} // namespace

// Effects and information are taken off their parents here, since dropping this view's references
// alone would leave them attached there.
BattleCharacterLayer::~BattleCharacterLayer()
{
    // The information layer lives on the stage, not under this view.
    removeNode(_infoLayer.get());
    removeAddedEffectLayers();
}

// ---- building ----------------------------------------------------------------------------------

bool BattleCharacterLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    initSpectrumGenerator();
    initSubLayers();
    // The target mark is not part of this test: a view without its sprite still works, it just
    // shows no mark.
    return _skeletonLayer && _infoLayer && _dropItemLayer;
}

void BattleCharacterLayer::initSubLayers()
{
    setContentSize(engine::Size(kSide, kSide));
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    ignoreAnchorPointForPosition(false);
    setScale(1.0f);

    _skeletonLayer = engine::Layer::create();
    if (_skeletonLayer) {
        // The skeleton stays invisible until setHide(true) is called, so a new view does not show
        // before it is set up.
        _skeletonLayer->setVisible(false);
        _skeletonLayer->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        _skeletonLayer->ignoreAnchorPointForPosition(false);
        _skeletonLayer->setContentSize(getContentSize());
        _skeletonLayer->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(_skeletonLayer.get());
    }
    _targetMark = battlePackFrame("target_red.png");
    if (_targetMark) {
        _targetMark->setPosition(engine::Vec2(0.0f, 0.0f));
        _targetMark->setVisible(false);
        addChild(_targetMark.get());
    }
    _dropItemLayer = BattleCharacterDropItemLayer::create();
    if (_dropItemLayer) {
        addChild(_dropItemLayer.get(), kDropItemLayerZOrder);
    }
    _infoLayer = engine::Layer::create();
    if (_infoLayer) {
        _infoLayer->setContentSize(engine::Size(kSide, kSide));
        _infoLayer->setPosition(getPosition());
        _infoLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        // The stage puts it on its character information layer when it adds the view, so a view
        // made outside a battle (the download screen's runner) wakes no battle system.
        _infoLayer->ignoreAnchorPointForPosition(false);
    }
}

// Binds the view to a character and can be called again for another one. The order matters:
// _character must be set before setupHPLayers, whose helpers read the member and not the argument,
// and the HP bar must exist before the added-effects layer, which is placed by the bar's box. The
// skeleton and the information stay hidden afterwards, until a later call shows them.
void BattleCharacterLayer::setupWithCharacter(BattleCharacter* character)
{
    if (character == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "setupWithCharacter without a character");
        return;
    }
    setVisible(true);
    // A character that is not on the field gets a disabled view, which takes no touches and plays
    // no idling motion.
    setEnable(character->getPositionStatus() == BattleCharacter::POSITION_STATUS_FIELD);
    setHide(false);
    setInfoDisplay(false);
    _character = character;
    _targetCharacterNumber = character->getCharacterNumber();
    setupDataWithCharacter(character);
    setupTargetMark(character);
    setupInfoLayer();
    initHPLayers(_infoLayer.get(), character);
    setupHPLayers(character);
    // Only enemies carry the added-effects layer on their information layer.
    if (!character->isUnit()) {
        initAddedSTEffectsLayer(_infoLayer.get());
        setupAddedSTEffectsLayer(character);
    }
    if (_dropItemLayer) {
        _dropItemLayer->setCharacterNumber(_targetCharacterNumber);
    }
}

void BattleCharacterLayer::setupDataWithCharacter(BattleCharacter* character)
{
    _character = character;
}

void BattleCharacterLayer::setupTargetMark(BattleCharacter* character)
{
    if (!_targetMark) {
        return;
    }
    if (character->isUnit()) {
        _targetMark->setSpriteFrame(std::string("target_blue.png"));
    }
    _targetMark->setVisible(false);
}

void BattleCharacterLayer::setupInfoLayer()
{
    if (!_infoLayer) {
        return;
    }
    _infoLayer->setPosition(_defaultPosition);
    _infoLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _infoLayer->ignoreAnchorPointForPosition(false);
}

// Reads HP, maximum, attribute and display settings again, as they may have changed since
// setupWithCharacter.
void BattleCharacterLayer::setupForBattleStart()
{
    setupHPLayers(_character.get());
}

// Sets the home position that enterBattle and setupForBeforeResurrection return to, and moves the
// information layer along, which would not follow by itself.
void BattleCharacterLayer::setDefaultPosition(const engine::Vec2& position)
{
    _defaultPosition = position;
    setPosition(position);
    setupInfoLayer();
}

// Keeps the value apart from the current z order, so resetZOrder can undo a temporary change by
// setZOrderByTarget.
void BattleCharacterLayer::setDefaultZOrder(int zOrder)
{
    _defaultZOrder = zOrder;
    setLocalZOrder(zOrder);
}

// ---- HP display ----------------------------------------------------------------------------------

void BattleCharacterLayer::initHPLayers(engine::Node* node, BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    engine::Size rate = character->getHpBarSizeRate();
    // A special boss takes its bar scale from its boss configuration, unless the character asks
    // for its own rate to be used.
    if (character->isSpecialBoss() && !character->shouldUseHpBarSizeRate() && character->getBossConfig()) {
        const engine::Vec2 scale = character->getBossConfig()->getHPBarScale();
        rate = engine::Size(scale.x, scale.y);
    }
    // One dimension above the default is enough to pick the wide frame, and the gauge rectangle
    // below has to fit the chosen image.
    _wideHpBar = rate.width > Character::HP_BAR_SCALE_DEFAULT || rate.height > Character::HP_BAR_SCALE_DEFAULT;
    const char* framePath = _wideHpBar ? "images/battle/bar_v3.png" : "images/battle/bar_v2.png";
    const engine::Rect gauge =
        _wideHpBar ? engine::Rect(62.0f, 12.0f, 308.0f, 23.0f) : engine::Rect(37.0f, 12.0f, 160.0f, 23.0f);
    engine::Sprite* frame = engine::Sprite::create(framePath);
    engine::Sprite* value = engine::Sprite::create("images/common/" + ResourcesManager::getGaugeFileNameByAttribute(1));
    if (value != nullptr && value->getContentSize().height > 0.0f) {
        const float height = value->getContentSize().height;
        // Stretches the gauge by two units in height whatever its size: a 20 unit high sprite gets
        // a scale of 22 / 20 = 1.1. The test above keeps an empty sprite from causing a division
        // by zero.
        value->setScaleY((height + 2.0f) / height);
    }

    // The old parts must leave the node before the members are overwritten, or a second call, as
    // from transformed, would leave two displays on top of each other.
    removeNode(_hpBar.get());
    removeNode(_hpLabel.get());
    removeNode(_attrIcon.get());
    _hpBar =
        frame && value ? SpriteBar::createWithSprite(frame, value, nullptr, gauge, engine::Size(-2.0f, 0.0f)) : nullptr;
    // The font size follows the design width and is cut to a whole number: at a width of 960 the
    // scale is 1.5 and 28.5 becomes 28.
    _hpLabel = KWLabel::createWithBMFont("0", kNumberFont, static_cast<int>(19.0f * designFontScale()));
    _attrIcon = engine::Sprite::create();
    if (!_hpBar || !_hpLabel) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the HP display of character %u cannot be made",
                            character->getCharacterNumber());
    }
    if (node == nullptr) {
        return;
    }
    for (engine::Node* part : {static_cast<engine::Node*>(_hpBar.get()), static_cast<engine::Node*>(_hpLabel.get()),
                               static_cast<engine::Node*>(_attrIcon.get())}) {
        if (part != nullptr) {
            node->addChild(part);
        }
    }
}

// Puts the character's attribute gauge into the bar and then lays out the parts. The bar goes
// first because the label and the icon are placed by its bounding box; visibility comes last.
void BattleCharacterLayer::setupHPLayers(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    if (_hpBar) {
        const std::string gauge =
            "images/common/" + ResourcesManager::getGaugeFileNameByAttribute(character->getAttackAttributeType());
        if (engine::Sprite* value = engine::Sprite::create(gauge)) {
            _hpBar->setValueSprite(value, nullptr);
        }
        if (engine::LayerColor* background = _hpBar->getBGColorLayer()) {
            background->setColor(engine::Color3B::WHITE);
            background->setOpacity(128);
        }
    }
    setupHPBar();
    setupHPLabel();
    setupAttributeIcon();
    updateVisibleOfHP();
}

// Gives the bar its range from 0 to the maximum HP and centres its anchor, then updateHP(0) brings
// bar and label to the current HP.
void BattleCharacterLayer::setupHPBar()
{
    if (!_hpBar || !_character) {
        return;
    }
    _hpBar->setupValues(static_cast<float>(_character->getHPMax()), 0.0f, static_cast<float>(_character->getHP()));
    _hpBar->setScale(0.6f, 0.6f);
    _hpBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size size = _hpBar->getContentSize();
    // The offset uses the unscaled content size: a bar of 230 by 40 is placed at (-115, -30).
    _hpBar->setPosition(engine::Vec2(-size.width * 0.5f, 10.0f - size.height));
    updateHP(0.0f);
    if (isEnemyView()) {
        // A negative horizontal scale mirrors an enemy's bar, so it empties in the opposite
        // direction to a unit's.
        _hpBar->setScaleX(-0.6f);
    }
}

// Needs the bar in its final scale and position. An enemy's number, when it may be shown, is
// aligned to the left edge of the box; otherwise the number ends 4 units before the right edge.
void BattleCharacterLayer::setupHPLabel()
{
    if (!_hpLabel || !_hpBar) {
        return;
    }
    const engine::Rect box = _hpBar->getBoundingBox();
    _hpLabel->setLocalZOrder(_hpBar->getLocalZOrder() + 1);
    if (isEnemyView() && showsEnemyParameters()) {
        _hpLabel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        _hpLabel->setPosition(engine::Vec2(box.getMinX(), box.getMinY() + 12.0f));
        return;
    }
    _hpLabel->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
    _hpLabel->setPosition(engine::Vec2(box.getMaxX() - 4.0f, box.getMinY() + 12.0f));
}

// Puts the icon one z step below the bar. Together with the label one step above it and the added
// effects two steps below, this gives the drawing order of the display.
void BattleCharacterLayer::setupAttributeIcon()
{
    if (!_attrIcon || !_hpBar || !_character) {
        return;
    }
    _attrIcon->setTexture("images/common/" +
                          ResourcesManager::getMarkFileNameByAttribute(_character->getAttackAttributeType()));
    _attrIcon->setScale(0.25f);
    _attrIcon->setLocalZOrder(_hpBar->getLocalZOrder() - 1);
    const engine::Rect box = _hpBar->getBoundingBox();
    // The wide frame needs twice the inset of the normal one; for an enemy the resulting x is then
    // mirrored about the origin.
    float x = box.getMinX() + (_wideHpBar ? 28.0f : 14.0f);
    if (isEnemyView()) {
        x = -x;
    }
    _attrIcon->setPosition(engine::Vec2(x, box.getMinY() + 1.0f + box.size.height * 0.5f));
}

// A delta of 0 means "take the HP from the character", while any other value is added to what the
// bar shows now. With the bar at 500, a delta of -120 shows 380 without reading the character, so
// the display can follow single hits and a later call with 0 brings it back in line.
void BattleCharacterLayer::updateHP(float delta)
{
    if (!_hpBar || !_hpLabel || !_character) {
        return;
    }
    const float raw = delta == 0.0f ? static_cast<float>(_character->getHP()) : _hpBar->getCurrentValue() + delta;
    // The sum is cut to a whole number and passed through validationHP before display, so bar and
    // label get the same value.
    const int value = Character::validationHP(static_cast<int>(raw));
    _hpBar->updateCurrentValue(static_cast<float>(value));
    // Sixteen characters hold any 32-bit value, whose longest text is 11 characters plus the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    _hpLabel->setString(text);
}

// Units and enemies have separate user settings, both shown by default. The unit setting is an
// integer and only 1 means shown; the enemy setting is a flag that the character's own data can
// still overrule.
void BattleCharacterLayer::updateVisibleOfHP()
{
    if (!_character) {
        return;
    }
    bool visible = false;
    if (_character->isUnit()) {
        visible = engine::UserDefault::getInstance()->getIntegerForKey("hpDisplayPlayer", 1) == 1;
    } else {
        visible = getVisibleOfAppliedDisplayTypeToForce(
            engine::UserDefault::getInstance()->getBoolForKey("hpDisplayEnemy", true));
    }
    setVisibleOfHPLabel(visible);
    setVisibleOfHPBar(visible);
    setVisibleOfAttributeIcon(visible);
    setVisibleOfAddedSTEffectsLayer(visible);
}

// The character's display type can only hide: type 1 turns a visible display off, but nothing here
// turns a hidden one on.
bool BattleCharacterLayer::getVisibleOfAppliedDisplayTypeToForce(bool visible)
{
    Character* master = _character ? _character->getCharacterData() : nullptr;
    return visible && !(master && master->getHpDisplayType() == 1);
}

// Enemy HP numbers appear in battles between players, or anywhere while the debug switch is on.
bool BattleCharacterLayer::showsEnemyParameters()
{
    if (DebugSwitch::isOn("def_battle_enemy_parameters")) {
        return true;
    }
    Battle::System* system = Battle::System::sharedSystem();
    return system && system->isPVP();
}

void BattleCharacterLayer::setVisibleOfHPLabel(bool visible)
{
    if (!_hpLabel) {
        return;
    }
    // For an enemy the setting alone is not enough, so normally its bar is visible without a
    // number.
    _hpLabel->setVisible(isEnemyView() ? visible && showsEnemyParameters() : visible);
}

void BattleCharacterLayer::setVisibleOfHPBar(bool visible)
{
    if (_hpBar) {
        _hpBar->setVisible(visible);
    }
}

void BattleCharacterLayer::setVisibleOfAttributeIcon(bool visible)
{
    if (_attrIcon) {
        _attrIcon->setVisible(visible);
    }
}

void BattleCharacterLayer::setVisibleOfAddedSTEffectsLayer(bool visible)
{
    // The setting reaches this layer only in an enemy's view.
    if (_addedSTEffectsLayer && isEnemyView()) {
        _addedSTEffectsLayer->setVisible(visible);
    }
}

// Replaces any earlier layer, so a second setupWithCharacter does not stack two of them. It is
// still empty here; setupAddedSTEffectsLayer fills and places it.
void BattleCharacterLayer::initAddedSTEffectsLayer(engine::Node* node)
{
    removeNode(_addedSTEffectsLayer.get());
    _addedSTEffectsLayer = BattleAddedEffectsLayer::create();
    if (!_addedSTEffectsLayer) {
        return;
    }
    _addedSTEffectsLayer->setPosition(engine::Vec2(0.0f, 0.0f));
    _addedSTEffectsLayer->setContentSize(engine::Size(270.0f, 36.0f));
    if (node != nullptr) {
        node->addChild(_addedSTEffectsLayer.get());
    }
}

void BattleCharacterLayer::setupAddedSTEffectsLayer(BattleCharacter* character)
{
    if (!_addedSTEffectsLayer || !_hpBar) {
        return;
    }
    const engine::Rect box = _hpBar->getBoundingBox();
    _addedSTEffectsLayer->setPosition(box.origin + engine::Vec2(24.0f, 16.0f));
    _addedSTEffectsLayer->setLocalZOrder(_hpBar->getLocalZOrder() - 2);
    _addedSTEffectsLayer->setupForCharacterLayer(character);
}

void BattleCharacterLayer::updateAddedSTEffectsLayer(BattleCharacter* character)
{
    if (_addedSTEffectsLayer) {
        _addedSTEffectsLayer->updateWithCharacter(character);
    }
}

void BattleCharacterLayer::setInfoDisplay(bool show)
{
    if (_infoLayer) {
        _infoLayer->setVisible(show);
    }
}

// ---- damage numbers --------------------------------------------------------------------------------

void BattleCharacterLayer::resetDamages()
{
    _totalDamage = 0;
    _addDamage = 0;
}

// Uses the stage's effect layer as parent. Outside a battle there is no stage, and the null node
// is passed on to the effects.
int BattleCharacterLayer::playDamageEffect(engine::Dictionary* data)
{
    BattleLayerManager* manager = layerManager();
    BattleStageLayer* stage = manager ? manager->getStageLayer() : nullptr;
    return playDamageEffect(data, stage ? stage->getEffectBaseLayer() : nullptr);
}

// Plays everything that belongs to one hit: the named effect, the wall's reaction and the numbers.
// The result is a signed amount in which recovery is negative, so a damage_value of 120 returns
// 120 for an ordinary hit and -120 for type 2 or 4. Null data returns 0.
int BattleCharacterLayer::playDamageEffect(engine::Dictionary* data, engine::Node* effectNode)
{
    if (data == nullptr) {
        return 0;
    }
    const std::string effectName = DataConverter::toString(data->objectForKey("Effect"), "");
    if (!effectName.empty()) {
        engine::Dictionary* setup = engine::Dictionary::create();
        if (_character) {
            setup->setObject(_character.get(), "character_data");
        }
        // WaitFinish is passed on only if the hit names it as a flag; otherwise the effect keeps
        // its own default.
        if (auto* wait = dynamic_cast<engine::Bool*>(data->objectForKey("WaitFinish"))) {
            setup->setObject(wait, "WaitFinish");
        }
        if (BattleLayerEffect* effect = BattleEffectCreator::createEffectByName(effectName)) {
            effect->setup(setup);
            // The effect is centred 40 units above the view's position, not at the character's
            // feet.
            effect->setPosition(getPosition() + engine::Vec2(0.0f, 40.0f));
            effect->execute(effectNode);
        }
    }
    applyWallReaction(data);
    displayDamage(data, effectNode);
    // The returned amount comes from "damage_value", whereas displayDamage reads "DamageValue" for
    // the numbers on screen.
    const int value = DataConverter::toInt(data->objectForKey("damage_value"), 0);
    return isRecoveryType(DataConverter::toInt(data->objectForKey("DamageType"), 0)) ? -value : value;
}

// Lets the wall buff of the character's side answer a cut hit. Status 1 makes the wall react and
// stay, status 2 ends it, and 0 or any other value does nothing. A side without a wall effect is
// left alone as well.
void BattleCharacterLayer::applyWallReaction(engine::Dictionary* data)
{
    const int status = DataConverter::toInt(data->objectForKey("DamageCutStatus"), 0);
    BattleLayerManager* manager = layerManager();
    BattleStageLayer* stage = manager ? manager->getStageLayer() : nullptr;
    Battle::PartyEffectController* controller = stage ? stage->getPartyEffectController() : nullptr;
    if (status == 0 || controller == nullptr || !_character) {
        return;
    }
    // The wall belongs to the side that was hit, so a unit looks in the units' effects and an
    // enemy in the enemies'.
    const int force = _character->isUnit() ? Battle::PartyData::FORCE_UNITS : Battle::PartyData::FORCE_ENEMIES;
    Battle::PartyEffectController::Buff wall;
    if (!controller->getBuff(wall, force, kWallBuffId) ||
        dynamic_cast<Battle::IBuffEffect*>(wall.effect.get()) == nullptr) {
        return;
    }
    if (status == 1) {
        dynamic_cast<Battle::IBuffEffect*>(wall.effect.get())->react();
        return;
    }
    if (status != 2) {
        return;
    }
    Battle::System* system = Battle::System::sharedSystem();
    Battle::PartyData* party = system && system->getDataManager() ? system->getDataManager()->getPartyData() : nullptr;
    if (party != nullptr) {
        // Ending the wall takes three steps: the buff is marked invalid in the party data, the
        // invalid buffs are taken out, and then the controller is told to dismiss effects that are
        // no longer needed. The data has to change first, since the controller's call comes after
        // it to bring the display in line.
        Battle::PartyEffect& effect = party->referPackByForce(force).effect;
        effect.changeToInvalidBuff(kWallBuffId);
        effect.removeInvalidBuff();
    }
    controller->dismissEffectsIfNeeded();
}

// Adds the hit to the running total and shows the numbers. With hits of 30 and then 20, the first
// gives a total of 30 and shows only that; the second has 20 < 50, so it shows 20 as an addition
// and 50 as the total. Recovery also counts into the total but shows a single number.
void BattleCharacterLayer::displayDamage(engine::Dictionary* data, engine::Node* effectNode)
{
    if (data == nullptr) {
        return;
    }
    _addDamage = DataConverter::toInt(data->objectForKey("DamageValue"), 0);
    _totalDamage += _addDamage;
    const bool recovery = isRecoveryType(DataConverter::toInt(data->objectForKey("DamageType"), 0));
    // A later hit of the same play shows its own number beside the running total.
    if (!recovery && _addDamage < _totalDamage) {
        playDamageNumber(EFFECT_DAMAGE_ADD, data, effectNode);
    }
    // The total is written into the caller's dictionary, and this must happen before the next
    // call, because the number effect is set up from that dictionary.
    data->setObject(engine::Integer::create(_totalDamage), "damage_value_total");
    playDamageNumber(recovery ? EFFECT_RECOVERY_VALUE : EFFECT_DAMAGE_TOTAL, data, effectNode);
    if (!recovery && DataConverter::toBool(data->objectForKey("is_critical"), false)) {
        playDamageNumber(EFFECT_CRITICAL, data, effectNode);
    }
}

// The two effect classes have their own setup taking data and position, so the concrete type must
// be found first. A failed creation makes both casts null and ends in the same return as an
// unknown type.
void BattleCharacterLayer::playDamageNumber(int effectId, engine::Dictionary* data, engine::Node* effectNode)
{
    BattleLayerEffect* effect = BattleEffectCreator::createEffectByID(effectId);
    if (auto* number = dynamic_cast<DamageValueTotalEffect*>(effect)) {
        number->setup(data, getPosition());
    } else if (auto* critical = dynamic_cast<CriticalEffect*>(effect)) {
        critical->setup(data, getPosition());
    } else {
        return;
    }
    effect->execute(effectNode);
}

// ---- motions ---------------------------------------------------------------------------------------

bool BattleCharacterLayer::changeMotion(BattleCharacterMotion* motion)
{
    if (motion == nullptr || !_skeletonLayer) {
        return false;
    }
    _motion = motion;
    // The skeleton stands at the middle of its layer, at the character's size.
    motion->setSkeletonPosition(engine::Vec2(_skeletonLayer->getContentSize().width * 0.5f, 0.0f));
    // Without a bound character the skeleton keeps its natural size.
    const float sizeRate = _character ? _character->getSizeRate() : 1.0f;
    motion->setSkeletonScale(engine::Vec2(sizeRate, sizeRate));
    motion->executeAndPlay(_skeletonLayer.get());
    return true;
}

// Starts a motion and keeps its name in _actionName only if the motion is to be waited for. A
// motion that is not waited for leaves "no_motion", and so does a null one, which also returns
// false.
bool BattleCharacterLayer::playMotion(BattleCharacterMotion* motion)
{
    _actionName = motion != nullptr ? motion->getActionName() : "no_motion";
    const bool playing = changeMotion(motion);
    if (motion != nullptr && !motion->getWaitFinish()) {
        _actionName = "no_motion";
    }
    return playing;
}

// Picks the motion for standing still by priority: an abnormal condition first, then the
// character's status, then the ordinary idling. In the first two lookups kIdling means "nothing
// special", which is why it leads on to the next one.
int BattleCharacterLayer::getMotionIDOfIdling()
{
    const int abnormal = BattleCharacterMotionCreator::getMotionIDOfAddedAbnormal(_character.get());
    if (abnormal != BattleCharacterMotionCreator::kIdling) {
        return abnormal;
    }
    const int status = BattleCharacterMotionCreator::getMotionIDOfStatus(_character.get());
    if (status != BattleCharacterMotionCreator::kIdling) {
        return status;
    }
    return BattleCharacterMotionCreator::getMotionIDOfIdling(_character.get());
}

void BattleCharacterLayer::playIdlingMotion()
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Bool::create(false), "WaitFinish");
    playIdlingMotion(data, false);
}

// Changes to the fitting idling motion. Unless forced, it leaves a motion with the same id
// running, so repeated calls do not restart the animation. The z order is reset only when a motion
// was really created.
void BattleCharacterLayer::playIdlingMotion(engine::Dictionary* data, bool force)
{
    if (!_enable) {
        return;
    }
    const int id = getMotionIDOfIdling();
    if (!force && _motion && _motion->getID() == id) {
        return;
    }
    BattleCharacterMotion* motion = BattleCharacterMotionCreator::createByID(id);
    if (motion == nullptr) {
        return;
    }
    // The motion is set up with this view and the data before playMotion, which already reads its
    // name and its wait flag.
    motion->setup(this, nullptr, data);
    playMotion(motion);
    resetZOrder();
}

void BattleCharacterLayer::setupForEnteredStage()
{
    setupForEnteredStage(0.0f);
}

// The delay reaches the idling motion through the data dictionary; boss decorations are added at
// once, without waiting for it.
void BattleCharacterLayer::setupForEnteredStage(float delay)
{
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Bool::create(false), "WaitFinish");
    data->setObject(engine::Float::create(delay), "Delay");
    playIdlingMotion(data, false);
    setupSpecialBoss();
}

// Ends whatever an action left running on the view and its skeleton layer, even for a dead
// character, and then lets a living one go back to idling.
void BattleCharacterLayer::setupForAfterAction()
{
    stopAllActions();
    if (_skeletonLayer) {
        _skeletonLayer->stopAllActions();
    }
    if (!isAlive()) {
        return;
    }
    // Presentation-only randomness: the views must not all breathe in step.
    const float delay = static_cast<float>(engine::Random::drand48()) * 0.3f;
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::Bool::create(false), "WaitFinish");
    data->setObject(engine::Float::create(delay), "Delay");
    playIdlingMotion(data, false);
}

// Stops the after-images and undoes any scaling made during the play.
void BattleCharacterLayer::setupForAfterPlay()
{
    setSpectrumEnable(false);
    setScale(1.0f);
}

// Lifts this view above its target, counted from the target's default z order so that a temporary
// change there has no influence: a target at 30 puts this view at 40. resetZOrder takes it back.
void BattleCharacterLayer::setZOrderByTarget(BattleCharacterLayer* view)
{
    if (view != nullptr) {
        setLocalZOrder(view->getDefaultZOrder() + 10);
    }
}

void BattleCharacterLayer::resetZOrder()
{
    setLocalZOrder(_defaultZOrder);
}

// Returns to idling once a command is chosen, but only during the progress step, for a character
// whose AT is running, and only from motions 2, 3 and 4. Other motions are left to play on.
void BattleCharacterLayer::selectedCommand()
{
    Battle::System* system = Battle::System::sharedSystem();
    if (!system || static_cast<int>(system->getStep()) != kStepProgressAT || !_character ||
        _character->getATStatus() != BattleCharacter::AT_STATUS_RUNNING || !_motion) {
        return;
    }
    const int id = _motion->getID();
    if (id == 2 || id == 3 || id == 4) {
        playIdlingMotion();
    }
}

// Describes a motion of this view as a task in which the view is its own executor, given both by
// number and as the "executor" object. Delay says when the motion starts, duration how long the
// task runs, and waitFinish whether it is waited for.
ActionTaskProperty* BattleCharacterLayer::createSelfActionTaskProperty(int motionId, float delay, float duration,
                                                                       bool waitFinish)
{
    ActionTaskProperty* property = ActionTaskProperty::create(&ActionTask::create<MotionTask>);
    if (property == nullptr) {
        return nullptr;
    }
    property->setKey("ExecutorMotion");
    property->setName(BattleCharacterMotionCreator::getMotionName(motionId));
    property->setExecutorNumber(static_cast<int>(_targetCharacterNumber));
    property->addToMap(this, "executor");
    property->setDelay(delay);
    property->setDuration(duration);
    property->setWaitFinish(waitFinish);
    return property;
}

// Outside a battle there is no battle layer, and the tasks are dropped without effect.
void BattleCharacterLayer::startMotionTasks(engine::Array* properties)
{
    BattleLayerManager* manager = layerManager();
    if (BattleLayer* layer = manager ? manager->getBattleLayer() : nullptr) {
        layer->startActionByOperator(properties);
    }
}

// An entry motion that is already current is not started again. Unlike the one in enterBattle,
// this entry is waited for.
void BattleCharacterLayer::playEnterStageMotion(float delay)
{
    if (_motion && _motion->getID() == BattleCharacterMotionCreator::kEntry) {
        return;
    }
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kEntry, delay, 0.0f, true));
    startMotionTasks(tasks);
}

void BattleCharacterLayer::enterBattle()
{
    // The view may still stand outside the stage after moveOutOfStage, so it goes home before the
    // entry motion starts.
    setPosition(_defaultPosition);
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kEntry, 0.0f, 0.0f, false));
    startMotionTasks(tasks);
}

// Queues two tasks that follow each other: with a duration of 1.5 the dash runs from 0 to 1.5 and
// idling begins at 1.5. The idling motion is chosen now, so a change of condition during the dash
// does not alter it.
void BattleCharacterLayer::playDashAndIdling(float duration)
{
    if (!_enable || !isAlive()) {
        return;
    }
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kDash, 0.0f, duration, false));
    tasks->addObject(createSelfActionTaskProperty(getMotionIDOfIdling(), duration, 0.0f, false));
    startMotionTasks(tasks);
}

void BattleCharacterLayer::setupForStageWin()
{
    if (!_enable || !isAlive()) {
        return;
    }
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kWin, 0.0f, 0.0f, true));
    startMotionTasks(tasks);
}

// The duration is used as the delay before the looping win motion starts, not as its length. Only
// living characters on the field take part.
void BattleCharacterLayer::setupForClearWithDuration(float duration)
{
    if (!_enable || !isAlive() || _character->getPositionStatus() != BattleCharacter::POSITION_STATUS_FIELD) {
        return;
    }
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kWinLoop, duration, 0.0f, false));
    startMotionTasks(tasks);
}

void BattleCharacterLayer::playResurrectionMotion()
{
    // A dead character's view was disabled by playDeadMotion, so it has to be enabled again to
    // take touches and idle after the motion.
    setEnable(true);
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kResurrection, 1.0f, 0.0f, true));
    startMotionTasks(tasks);
    setInfoDisplay(true);
}

// Plays the death once: a view whose current motion is already the dead one returns, as does a
// view that has played no motion yet. Afterwards the view is disabled, which keeps later idling
// calls from replacing the dead motion, and its information is hidden. The AT gauge icon and the
// boss decorations play their own death as well.
void BattleCharacterLayer::playDeadMotion()
{
    if (!_motion || _motion->getID() == BattleCharacterMotionCreator::kDead) {
        return;
    }
    engine::Array* tasks = engine::Array::create();
    tasks->addObject(createSelfActionTaskProperty(BattleCharacterMotionCreator::kDead, 0.0f, 0.0f, false));
    startMotionTasks(tasks);
    setPlayedDeadAction(true);
    startDeadAnimation();
    setEnable(false);
    setInfoDisplay(false);
    if (BattleATLayer* gauge = BattleStepContext::atLayer()) {
        gauge->playIconMotion(getTargetCharacterNumber(), BattleCharacterMotionCreator::kATDead);
    }
    playDeadActionOfAddedEffectLayers();
}

// Takes the view out of play without destroying it: it is disabled, its skeleton is hidden and it
// is placed beyond the stage's lower left corner. setupForBeforeResurrection can bring it back.
void BattleCharacterLayer::moveOutOfStage()
{
    setEnable(false);
    setHide(false);
    setPosition(kOutOfStage);
}

void BattleCharacterLayer::dropoutBattle()
{
    moveOutOfStage();
}

// A character on the field is enabled, shown and sent home before the resurrection motion starts;
// any other is moved off the stage. The HP display is refreshed in both cases.
void BattleCharacterLayer::setupForBeforeResurrection()
{
    if (_character && _character->getPositionStatus() == BattleCharacter::POSITION_STATUS_FIELD) {
        setEnable(true);
        setHide(true);
        setPosition(_defaultPosition);
        playResurrectionMotion();
        setupSpecialBoss();
    } else {
        moveOutOfStage();
    }
    setupHPLayers(_character.get());
}

void BattleCharacterLayer::transformed()
{
    if (!_character) {
        return;
    }
    // A transformed character may need another bar size and attribute, so the parts are built anew
    // and not just updated. The boss decorations are renewed below for the same reason.
    initHPLayers(_infoLayer.get(), _character.get());
    setupHPLayers(_character.get());
    if (BattleLayerManager* manager = layerManager()) {
        manager->updateHPLayersOfCharacter(static_cast<int>(_targetCharacterNumber), 0);
    }
    setupSpecialBoss();
}

// ---- drops -----------------------------------------------------------------------------------------

void BattleCharacterLayer::playDropEffect(engine::Dictionary* data)
{
    if (_dropItemLayer) {
        _dropItemLayer->addDropDataWithPlay(data);
    }
}

bool BattleCharacterLayer::isFinishDropItems()
{
    return !_dropItemLayer || _dropItemLayer->isFinishedDropAction();
}

void BattleCharacterLayer::collectDropItems()
{
    if (_dropItemLayer) {
        _dropItemLayer->collectDropItems();
    }
}

void BattleCharacterLayer::updateForAppliedDropItems()
{
    if (!_character) {
        return;
    }
    // The list is copied before it is cleared, so the loop still has its items and the next call
    // does not meet them again.
    const std::vector<BattleCharacter::AppliedDropItem> items = _character->getAppliedDropItems();
    _character->clearAppliedDropItems();
    BattleLayerManager* manager = layerManager();
    for (const BattleCharacter::AppliedDropItem& item : items) {
        if (item.kind == 1) {
            if (manager != nullptr) {
                manager->updateHPLayersOfCharacter(static_cast<int>(_targetCharacterNumber), 0);
            }
            continue;
        }
        if (item.kind != 2) {
            break;
        }
    }
    // The value and recovery directions of the hearts and crystals come with the drop effects.
}

// ---- target mark and touch -----------------------------------------------------------------------

engine::Rect BattleCharacterLayer::getTouchRect() const
{
    if (!_motion || !_enable) {
        return engine::Rect();
    }
    // A motion that builds no skeleton node is measured by the layer that would hold it.
    engine::Node* skeleton = _motion->getSkeletonNode();
    const engine::Size size = skeleton ? skeleton->getBoundingBox().size
                                       : (_skeletonLayer ? _skeletonLayer->getContentSize() : engine::Size());
    return engine::Rect(-0.3f * size.width, -10.0f, size.width * 0.6f, size.height * 0.6f);
}

// Called repeatedly, it starts the mark when targeting begins and stops it when targeting ends.
// The action tag tells whether the mark is already turning, so position and scale are fixed at the
// start and do not follow later changes of the skeleton.
void BattleCharacterLayer::updateTargetMark()
{
    if (!_targetMark) {
        return;
    }
    if (!_character || !_character->isTargeting()) {
        if (_targetMark->isVisible()) {
            _targetMark->setVisible(false);
            // Without stopping the action its tag would still be found, and the next targeting
            // would return early with the mark hidden.
            _targetMark->stopActionByTag(kTargetMarkActionTag);
        }
        return;
    }
    if (_targetMark->getActionByTag(kTargetMarkActionTag) != nullptr) {
        return;
    }
    const engine::Rect rect = getTouchRect();
    // The shorter side sets the size, held between 1 and 5: a touch area of 120 by 180 gives 1.2,
    // and one of 60 by 90 gives 1 instead of 0.6.
    const float scale = std::clamp(std::min(rect.size.width, rect.size.height) / 100.0f, 1.0f, 5.0f);
    _targetMark->setPosition(engine::Vec2(rect.getMidX(), rect.getMidY()));
    _targetMark->setScale(scale);
    _targetMark->setRotation(0.0f);
    _targetMark->setVisible(true);
    // One round takes 7.6 seconds: two full turns in 2, a short pulse down to 90 percent and back
    // with a pause between, and 5 of rest.
    engine::Action* turn = engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseBackOut::create(engine::RotateTo::create(2.0f, 720.0f)),
                                 engine::ScaleTo::create(0.2f, scale * 0.9f), engine::DelayTime::create(0.2f),
                                 engine::ScaleTo::create(0.2f, scale), engine::DelayTime::create(5.0f)));
    if (turn != nullptr) {
        turn->setTag(kTargetMarkActionTag);
        _targetMark->runAction(turn);
    }
}

// The listener's callbacks hold a plain pointer to this view, so onExit must remove them before
// the view can go away.
void BattleCharacterLayer::onEnter()
{
    engine::Layer::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr || getEventDispatcher() == nullptr) {
        return;
    }
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BattleCharacterLayer::onExit()
{
    if (getEventDispatcher() != nullptr) {
        getEventDispatcher()->removeEventListenersForTarget(this);
    }
    engine::Layer::onExit();
}

// Claims the touch by state alone, wherever it lies. The position is tested in onTouchEnded, so it
// is the place where the finger is lifted that counts.
bool BattleCharacterLayer::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    return _enable && _character && _character->isTargetEnable();
}

// Makes the touched character the target. This works only with auto battle off and in the two
// steps that allow a choice; units and enemies have separate targets in the battle data. The sound
// plays only after a target was really set.
void BattleCharacterLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (system == nullptr || system->getAutoBattleMode() == Battle::System::AUTO_BATTLE_MODE_ON || !_character) {
        return;
    }
    if (!getTouchRect().containsPoint(convertTouchToNodeSpace(touch))) {
        return;
    }
    const int step = static_cast<int>(system->getStep());
    BattleDataManager* data = system->getDataManager();
    if ((step != kStepProgressAT && step != kStepInAction) || data == nullptr) {
        return;
    }
    if (_character->isUnit()) {
        data->setTargetingUnit(static_cast<int>(_targetCharacterNumber));
    } else {
        data->setTargetingEnemy(static_cast<int>(_targetCharacterNumber));
    }
    KWAudioEngine::sharedInstance()->playEffect("sounds/app/se/enemy_select.mp3");
}

// ---- special bosses and after-images ---------------------------------------------------------------

void BattleCharacterLayer::setupSpecialBoss()
{
    if (_character) {
        setupSpecialBossEffectLayers();
    }
}

// Replaces the decorations of a special boss. The old ones are removed even if the character is no
// longer a special boss, so a transformation can also end without any.
void BattleCharacterLayer::setupSpecialBossEffectLayers()
{
    removeAddedEffectLayers();
    BattleBossConfig* config = _character && _character->isSpecialBoss() ? _character->getBossConfig() : nullptr;
    if (config == nullptr) {
        return;
    }
    const int skeletonZ = _skeletonLayer ? _skeletonLayer->getLocalZOrder() : 0;
    // Entries that are not dictionaries or yield no effect are skipped. The result is a list in
    // every case, empty when the configuration has no entries.
    const auto decorate = [&](engine::Array* entries, int zOrder) {
        engine::Array* made = engine::Array::create();
        if (entries == nullptr) {
            return made;
        }
        for (engine::Ref* entry : *entries) {
            auto* data = dynamic_cast<engine::Dictionary*>(entry);
            if (BattleLayerEffect* effect =
                    data ? createAndExecuteSpecialBossEffectLayer(data, _character.get()) : nullptr) {
                effect->setLocalZOrder(zOrder);
                made->addObject(effect);
            }
        }
        return made;
    };
    // A distance of 100 to either side of the skeleton layer leaves room for other children
    // between them: with the skeleton at 0, front effects lie at 100 and back effects at -100.
    _addedFrontEffectLayers = decorate(config->getAddCCBsOfFrontEffect(), skeletonZ + 100);
    _addedBackEffectLayers = decorate(config->getAddCCBsOfBackEffect(), skeletonZ - 100);
    BattleLayerManager* manager = layerManager();
    BattleStageLayer* stage = manager ? manager->getStageLayer() : nullptr;
    engine::Array* background = config->getAddCCBsOfBGEffect();
    if (stage == nullptr || background == nullptr) {
        return;
    }
    engine::Array* stageEffects = engine::Array::create();
    for (engine::Ref* entry : *background) {
        // Background effects are created by the stage and handed to it, so they are not kept in
        // this view's two lists.
        if (BattleLayerEffect* effect = stage->createStageEffect(dynamic_cast<engine::Dictionary*>(entry))) {
            stageEffects->addObject(effect);
        }
    }
    stage->addStageEffectsInStage(stageEffects);
}

// Starts one decoration on this view, with the boss as both executor and target. The two numbers
// are written into the given dictionary itself, which here is an entry of the boss configuration.
BattleLayerEffect* BattleCharacterLayer::createAndExecuteSpecialBossEffectLayer(engine::Dictionary* data,
                                                                                BattleCharacter* character)
{
    if (data == nullptr || character == nullptr) {
        return nullptr;
    }
    const int number = static_cast<int>(character->getCharacterNumber());
    data->setObject(engine::Integer::create(number), "executor_number");
    data->setObject(engine::Integer::create(number), "target_number");
    BattleLayerEffect* effect =
        BattleEffectCreator::createEffectByName(DataConverter::toString(data->objectForKey("Name"), ""));
    if (effect == nullptr) {
        return nullptr;
    }
    effect->setup(data);
    // Set after setup so that these values hold whatever the data says: nothing waits for the
    // decoration, and it stays in place when its animation ends, still there for the "dead"
    // timeline.
    effect->setWaitFinish(false);
    effect->setFinishedRemoveFlag(false);
    effect->execute(this);
    return effect;
}

// Takes the effects off their parents before the lists are released; resetting the lists alone
// would leave them on the view. Calling it with no lists is harmless.
void BattleCharacterLayer::removeAddedEffectLayers()
{
    for (engine::Array* list : {_addedFrontEffectLayers.get(), _addedBackEffectLayers.get()}) {
        if (list == nullptr) {
            continue;
        }
        for (engine::Ref* entry : *list) {
            removeNode(dynamic_cast<engine::Node*>(entry));
        }
    }
    _addedFrontEffectLayers.reset();
    _addedBackEffectLayers.reset();
}

// Returns null instead of an empty list, which is what playDeadActionOfAddedEffectLayers tests
// for.
engine::Array* BattleCharacterLayer::getAllAddedEffectLayers()
{
    engine::Array* all = engine::Array::create();
    for (engine::Array* list : {_addedFrontEffectLayers.get(), _addedBackEffectLayers.get()}) {
        if (list != nullptr) {
            all->addObjectsFromArray(list);
        }
    }
    return all->count() > 0 ? all : nullptr;
}

void BattleCharacterLayer::playDeadActionOfAddedEffectLayers()
{
    engine::Array* all = getAllAddedEffectLayers();
    if (all == nullptr) {
        return;
    }
    for (engine::Ref* entry : *all) {
        // Only effects of this class have named timelines to play; other decorations stay as they
        // are.
        if (auto* effect = dynamic_cast<BattleCCBEffect*>(entry)) {
            effect->runAnimationForTimeLine("dead");
        }
    }
}

void BattleCharacterLayer::initSpectrumGenerator()
{
    _spectrumGenerator = SpectrumGenerator::createWithUpdateInterval(2);
    _spectrumEnable = false;
}

// While after-images are enabled, asks the generator for a copy of the skeleton layer and leaves
// it on the stage. As a child of the stage and not of this view, the copy stays where it was made
// while the character moves on. A call that yields no image adds nothing.
void BattleCharacterLayer::updateSpectrumGenerator()
{
    if (!_spectrumEnable || !_spectrumGenerator || !_skeletonLayer) {
        return;
    }
    BattleLayerManager* manager = layerManager();
    BattleStageLayer* stage = manager ? manager->getStageLayer() : nullptr;
    engine::Sprite* image = _spectrumGenerator->updateAndCreateSpectrum(_skeletonLayer.get());
    if (image == nullptr || stage == nullptr) {
        return;
    }
    // The copy takes over the layer's anchor settings, as otherwise it would appear shifted
    // against the skeleton.
    image->setAnchorPoint(_skeletonLayer->getAnchorPoint());
    image->ignoreAnchorPointForPosition(_skeletonLayer->isIgnoreAnchorPointForPosition());
    image->setPosition(getPosition());
    // One z step below the view's current order, so the character is drawn over its own trail; the
    // copy fades for half a second and then removes itself.
    stage->addChild(image, getLocalZOrder() - 1);
    image->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::RemoveSelf::create()));
}

// ---- per frame and state ---------------------------------------------------------------------------

void BattleCharacterLayer::update(float /*dt*/)
{
    updateTargetMark();
    updateAddedSTEffectsLayer(_character.get());
    updateSpectrumGenerator();
}

// True shows the skeleton and false hides it. The information layer is not touched and has its own
// switch in setInfoDisplay.
void BattleCharacterLayer::setHide(bool shown)
{
    _shown = shown;
    if (_skeletonLayer) {
        _skeletonLayer->setVisible(shown);
    }
}

bool BattleCharacterLayer::isFinishRunAction()
{
    return getNumberOfRunningActions() == 0;
}

// An offset from the view's origin that grows with the character's size, plus 20 for move type 2:
// size 1.5 gives 60, or 80 with that type. Without character data it is the origin itself.
engine::Vec2 BattleCharacterLayer::getCenterPosition() const
{
    Character* master = _character ? _character->getCharacterData() : nullptr;
    if (master == nullptr) {
        return engine::Vec2(0.0f, 0.0f);
    }
    const float y = 40.0f * master->getSize() + (master->getMove() == 2 ? 20.0f : 0.0f);
    return engine::Vec2(0.0f, y);
}

// The scale is 1 at a design width of 640, and also when no width is known yet.
float BattleCharacterLayer::designFontScale()
{
    const float width = engine::Director::getInstance()->getDesignResolutionSize().width;
    return width > 0.0f ? width / 640.0f : 1.0f;
}

// Can be null outside a battle, so each caller tests it before going on to the stage or the battle
// layer.
BattleLayerManager* BattleCharacterLayer::layerManager() const
{
    return BattleStepContext::layerManager();
}

std::string BattleCharacterLayer::getDumpExtra() const
{
    std::string extra = " number=" + std::to_string(_targetCharacterNumber);
    extra += _enable ? " enabled" : " disabled";
    if (_motion) {
        extra += " motion=" + BattleCharacterMotionCreator::getMotionName(_motion->getID());
    }
    return extra;
}
