/*
 * Turns a damage dictionary into a coloured number over the target, and holds the set-up and
 * clean-up that derived numbers reuse. Set-up first picks the look from the attribute affinity,
 * then reads target, kind and values and builds the label; the tag made from the target number
 * comes last. Play depends on that tag to find and finish an earlier number on the same node, then
 * starts the movement and the base play. The label shows the running total, while the HP bars move
 * by the single hit.
 */
#include "Battle/Action/DamageValueTotalEffect.h"

#include "Battle/Action/EffectID.h"
#include "Battle/BaseLayer/BattleLayerManager.h"
#include "Battle/BattleCharacter.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleLogics.h"
#include "Battle/CharacterCommand.h"
#include "Battle/System.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"

namespace {

constexpr const char* kNumberFont = "fonts/gsan-serif-number.fnt";
constexpr int kTotalTagBase = 9900;
constexpr float kDuration = 1.5f;
// The battle rules' rates of a strong and of a weak attribute pair, in percent.
constexpr int kStrongRate = 150;
// Rates are compared for equality with these two values, so a rate between or beyond them gets the
// neutral look.
constexpr int kWeakRate = 50;

const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kWhite(255, 255, 255);

} // namespace

void DamageValueTotalEffect::setup(engine::Dictionary* data, const engine::Vec2& position)
{
    setupNumber(data, position, EFFECT_DAMAGE_TOTAL, kDuration, "damage_value_total",
                lookByAffinity(data, kBaseFontSize), engine::Vec2(0.0f, 100.0f));
    // Needs the _targetNo that setupNumber has just read; set earlier, the tag would carry the
    // previous target and finishPreviousNumber would match the wrong number.
    setTag(kTotalTagBase + _targetNo);
}

void DamageValueTotalEffect::runDefaultAction()
{
    if (!_label) {
        return;
    }
    // The resting place is read before the label is shifted. From (0, 100) it starts at x 20,
    // swings to -20 and comes back to 0, then holds for a second and squashes: 1.2 seconds in all,
    // within the default duration of 1.5.
    const engine::Vec2 at = _label->getPosition();
    _label->setPosition(at + engine::Vec2(20.0f, 0.0f));
    _label->runAction(engine::Sequence::create(engine::MoveTo::create(0.05f, at - engine::Vec2(20.0f, 0.0f)),
                                               engine::MoveTo::create(0.05f, at), engine::DelayTime::create(1.0f),
                                               engine::ScaleTo::create(0.1f, 1.2f * _label->getScaleX(), 0.0f),
                                               engine::RemoveSelf::create()));
}

void DamageValueTotalEffect::play(engine::Node* node)
{
    finishPreviousNumber<DamageValueTotalEffect>(node);
    if (!hasOwnMovement()) {
        runDefaultAction();
    }
    _filepath = "Damage";
    BattleLayerEffect::play(node);
    // Only an HP loss moves the HP bars: MP damage and MP recovery leave them.
    if (_damageType == kDamageTypeDamage) {
        // Takes off this hit's "damage_value", not the total on the label: after hits of 30 and 20
        // the second total reads 50 but moves the bars by -20, as the first has already moved them
        // by -30.
        moveHPBars(-_damageOne);
    }
}

// Works out the look and, as a side effect, _attrAffinity: 1 for strong, -1 for weak, 0 otherwise.
// Each early return leaves the neutral yellow look and affinity 0, so a reused effect keeps
// nothing from its last hit.
DamageValueTotalEffect::NumberLook DamageValueTotalEffect::lookByAffinity(engine::Dictionary* data, int baseSize)
{
    NumberLook look{scaledFontSize(baseSize), kYellow};
    _attrAffinity = 0;
    // Null data reads as command 0 and returns just below, which is why the later lookups can use
    // data without a check.
    const int commandId = data ? DataConverter::toInt(data->objectForKey("command_id"), 0) : 0;
    if (commandId <= 0) {
        return look;
    }
    Battle::System* system = Battle::System::sharedSystem();
    BattleDataManager* manager = system ? system->getDataManager() : nullptr;
    if (manager == nullptr) {
        return look;
    }
    BattleCharacter* executor =
        manager->getCharacterByNumber(DataConverter::toInt(data->objectForKey("executor_number"), 0));
    BattleCharacter* target =
        manager->getCharacterByNumber(DataConverter::toInt(data->objectForKey("damage_target_no"), 0));
    CharacterCommand* command = manager->getCommandMasterDataByID(commandId);
    if (executor == nullptr || target == nullptr || command == nullptr) {
        return look;
    }
    // A fixed damage without an attribute is the same against every target.
    if (command->isFixedDamage() && command->getAttribute() == 0) {
        return look;
    }
    const int rate = BattleLogics::getRateByAttributes(executor->getAttackAttributeTypePriorityToCommandId(commandId),
                                                       target->getAttackAttributeType());
    if (rate == kStrongRate) {
        _attrAffinity = 1;
        // The scaled size is cut to a whole number a second time. In a 640-wide frame 37 becomes
        // 51 when strong and 30 when weak; in a 960-wide one the base is 55 and the strong size
        // 75.
        return NumberLook{static_cast<int>(static_cast<float>(look.size) * 1.38f), kRed};
    }
    if (rate == kWeakRate) {
        _attrAffinity = -1;
        return NumberLook{static_cast<int>(static_cast<float>(look.size) * 0.82f), kWhite};
    }
    return look;
}

int DamageValueTotalEffect::targetNumberOf(engine::Dictionary* data)
{
    if (data == nullptr) {
        return 0;
    }
    // A "DamageTargetType" of 2 marks a hit on the executor; a missing key reads as 0 and so
    // selects "damage_target_no".
    const bool executorHit = DataConverter::toInt(data->objectForKey("DamageTargetType"), 0) == 2;
    return DataConverter::toInt(data->objectForKey(executorHit ? "executor_number" : "damage_target_no"), 0);
}

int DamageValueTotalEffect::scaledFontSize(int baseSize)
{
    const float frameWidth = engine::Director::getInstance()->getFrameSize().width;
    return static_cast<int>(static_cast<float>(baseSize) * (frameWidth / 640.0f));
}

void DamageValueTotalEffect::setupNumber(engine::Dictionary* data, const engine::Vec2& position, int id, float duration,
                                         const char* key, const NumberLook& look, const engine::Vec2& labelPosition)
{
    _id = id;
    _waitFinish = false;
    _duration = duration;
    BattleLayerEffect::setup(data);
    _targetNo = targetNumberOf(data);
    _damageType = data ? DataConverter::toInt(data->objectForKey("DamageType"), 0) : 0;
    _damageOne = data ? DataConverter::toInt(data->objectForKey("damage_value"), 0) : 0;
    setPosition(position);
    // A second set-up of the same effect takes the old label off first, so two numbers never lie
    // over each other.
    if (_label) {
        _label->removeFromParent();
    }
    // Null data or a missing key shows as 0 rather than leaving the label out.
    const int value = data ? DataConverter::toInt(data->objectForKey(key), 0) : 0;
    _label = KWLabel::createWithBMFont(std::to_string(value).c_str(), kNumberFont, look.size);
    // Without a label the effect still plays: runDefaultAction returns at once, and the HP bars of
    // a damage total still move.
    if (!_label) {
        return;
    }
    _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _label->setColor(look.color);
    _label->setPosition(labelPosition);
    addChild(_label.get());
}

bool DamageValueTotalEffect::hasOwnMovement()
{
    return _setupData && DataConverter::toArrayObject(_setupData->objectForKey("CCAction")) != nullptr;
}

// The value is a signed change, negative for a loss. With no battle system or layer manager it
// does nothing.
void DamageValueTotalEffect::moveHPBars(int value)
{
    Battle::System* system = Battle::System::sharedSystem();
    if (BattleLayerManager* manager = system ? system->getLayerManager() : nullptr) {
        manager->updateHPLayersOfCharacter(_targetNo, value);
    }
}
