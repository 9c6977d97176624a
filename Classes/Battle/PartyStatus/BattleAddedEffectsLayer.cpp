/*
 * Keeps a character's row of effect icons in step with the effects the character has. An update
 * first refreshes, adds or removes buff icons, then does the same for abnormal ones, and last
 * hands out the slots, so that gaps left by removed icons close up. The icons are children of the
 * layer and are also listed in _icons, which getIcon searches by category, kind and sign. At most
 * one icon stands for each such combination, however many effects share it.
 */
#include "Battle/PartyStatus/BattleAddedEffectsLayer.h"

#include "Battle/BattleAbnormalEffect.h"
#include "Battle/BattleBuffEffect.h"
#include "Battle/BattleCharacter.h"
#include "Battle/PartyStatus/BattleAbnormalIcon.h"
#include "Battle/PartyStatus/BattleBuffIcon.h"
#include "Battle/StatusEffect.h"

namespace {

// One place in the row's order. The sign is 1 for an up buff and -1 for a down buff; abnormal
// entries carry 0, which getIcon does not look at.
struct DisplayEntry {
    int category;
    int type;
    int sign;
};

constexpr int kBuff = BattleAddedEffectIcon::CATEGORY_BUFF;
constexpr int kAbnormal = BattleAddedEffectIcon::CATEGORY_ABNORMAL;

// Left to right. A resist debuff and the wall have no place in the row.
constexpr DisplayEntry kDisplayOrder[] = {
    {kBuff, 1, 1},     {kBuff, 1, -1},    {kBuff, 2, 1},     {kBuff, 2, -1},    {kBuff, 3, 1},
    {kBuff, 3, -1},    {kBuff, 4, 1},     {kBuff, 4, -1},    {kBuff, 5, 1},     {kAbnormal, 5, 0},
    {kAbnormal, 1, 0}, {kAbnormal, 3, 0}, {kAbnormal, 2, 0}, {kAbnormal, 4, 0}, {kAbnormal, 6, 0},
};

// An icon of a buff is an up icon when its value is a plus one, as its picture and the character's
// up and down buffs count it.
bool isUpIcon(const BattleAddedEffectIcon* icon)
{
    return icon->getEffectValue() > 0;
}

int signOf(const BattleStatusEffect* effect)
{
    return effect->isPlusEffect() ? BattleAddedEffectsLayer::SIGN_UP : BattleAddedEffectsLayer::SIGN_DOWN;
}

} // namespace

// The other methods walk _icons without checking it, so the layer is usable only after init has
// succeeded.
bool BattleAddedEffectsLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    _icons = engine::Array::create();
    return static_cast<bool>(_icons);
}

// A character that is not a unit gets a mirrored row: x 20 becomes -20, and the negative x scale
// makes the slots run leftward. Each call negates x again, so a second call on the same layer
// would undo the move.
void BattleAddedEffectsLayer::setupForCharacterLayer(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    if (character->isUnit()) {
        setScale(0.6f, 0.6f);
        return;
    }
    setPositionX(-getPositionX());
    setScale(-0.6f, 0.6f);
}

void BattleAddedEffectsLayer::updateWithCharacter(BattleCharacter* character)
{
    if (character == nullptr) {
        return;
    }
    updateBuffIconWithCharacter(character);
    updateAbnormalIconWithCharacter(character);
    updateIconsPosition();
}

// Goes through every buff id, including those the character does not have, because an icon whose
// effects are gone is found only by its id.
void BattleAddedEffectsLayer::updateBuffIconWithCharacter(BattleCharacter* character)
{
    for (int id : StatusEffect::Buff::getIDList()) {
        int ups = 0;
        int downs = 0;
        if (engine::Array* effects = character->getAddedBuffEffects(id)) {
            for (engine::Ref* entry : *effects) {
                auto* effect = dynamic_cast<BattleBuffEffect*>(entry);
                if (effect == nullptr) {
                    continue;
                }
                // Effects of one id and sign share an icon, and each overwrites its numbers, so
                // the last one in the array is shown. With two ups and no down, the up icon shows
                // the second effect and any down icon is removed.
                updateBuffIconWithEffect(effect);
                ++(effect->isPlusEffect() ? ups : downs);
            }
        }
        if (ups == 0) {
            removeEffectIcon(kBuff, id, SIGN_UP);
        }
        if (downs == 0) {
            removeEffectIcon(kBuff, id, SIGN_DOWN);
        }
    }
}

void BattleAddedEffectsLayer::updateAbnormalIconWithCharacter(BattleCharacter* character)
{
    // An abnormal id has a single effect or none, so no counting is needed as it is for buffs.
    for (const auto& [code, id] : StatusEffect::Abnormal::getIDMapByTypeString()) {
        if (BattleAbnormalEffect* effect = character->getAddedAbnormalEffect(id)) {
            updateAbnormalIconWithEffect(effect);
        } else {
            removeEffectIcon(kAbnormal, id, SIGN_ANY);
        }
    }
}

// Slots are filled without gaps: if only the third and the tenth entry of the order have icons,
// these take slots 0 and 1.
void BattleAddedEffectsLayer::updateIconsPosition()
{
    const std::vector<engine::Vec2> slots = getIconPositions();
    std::size_t next = 0;
    for (const DisplayEntry& entry : kDisplayOrder) {
        BattleAddedEffectIcon* icon = getIcon(entry.category, entry.type, entry.sign);
        if (icon == nullptr) {
            continue;
        }
        // The order names more kinds than the row has slots: those beyond the last slot wait
        // hidden until a slot frees up.
        icon->setVisible(next < slots.size());
        // The loop goes on instead of stopping, since the icons after this one have to be hidden
        // too.
        if (next >= slots.size()) {
            continue;
        }
        // The z order rises from left to right, so an icon is drawn over its left neighbour where
        // they overlap.
        icon->setLocalZOrder(static_cast<int>(next) + 1);
        // Giving the slot also restarts the slide, so an icon whose slot has changed glides over
        // from where it stands.
        icon->setDefaultPosition(slots[next]);
        ++next;
    }
}

BattleAddedEffectIcon* BattleAddedEffectsLayer::getIcon(int category, int type, int sign) const
{
    for (engine::Ref* entry : *_icons) {
        auto* icon = static_cast<BattleAddedEffectIcon*>(entry);
        if (icon->getCategory() != category || icon->getEffectType() != type) {
            continue;
        }
        // Only buffs are told apart by sign, read from the icon's current value: with sign -1, an
        // icon of value -20 matches and one of value 20 does not. A sign of 0 counts as up for a
        // buff.
        if (category != kBuff || isUpIcon(icon) == (sign >= 0)) {
            return icon;
        }
    }
    return nullptr;
}

void BattleAddedEffectsLayer::removeEffectIcon(int category, int type, int sign)
{
    BattleAddedEffectIcon* icon = getIcon(category, type, sign);
    if (icon == nullptr) {
        return;
    }
    // The icon has to leave both holders. Left in _icons, it would still be found, and the next
    // effect of its kind would update an icon that is no longer on screen.
    icon->removeFromParent();
    _icons->removeObject(icon);
}

// Effect stays the concrete type because setupWithEffect is overloaded: through a plain
// BattleStatusEffect pointer, an abnormal icon would get the base version, which sets neither the
// category nor the picture.
template <typename Icon, typename Effect> BattleAddedEffectIcon* BattleAddedEffectsLayer::addIconOf(Effect* effect)
{
    Icon* icon = effect != nullptr ? Icon::create() : nullptr;
    if (icon == nullptr) {
        return nullptr;
    }
    icon->setupWithEffect(effect);
    addChild(icon);
    _icons->addObject(icon);
    return icon;
}

BattleAddedEffectIcon* BattleAddedEffectsLayer::addBuffIcon(BattleBuffEffect* effect)
{
    return addIconOf<BattleBuffIcon>(effect);
}

BattleAddedEffectIcon* BattleAddedEffectsLayer::addAbnormalIcon(BattleAbnormalEffect* effect)
{
    return addIconOf<BattleAbnormalIcon>(effect);
}

// Returns false only when a usable effect has no icon yet, which tells the caller to add one. A
// null effect or one without a type counts as handled, so no icon is made for it.
bool BattleAddedEffectsLayer::updateIconOf(BattleStatusEffect* effect, int category, int sign)
{
    if (effect == nullptr || effect->getType() == nullptr) {
        return true;
    }
    BattleAddedEffectIcon* icon = getIcon(category, effect->getType()->getID(), sign);
    if (icon == nullptr) {
        return false;
    }
    icon->updateWithEffect(effect);
    return true;
}

void BattleAddedEffectsLayer::updateBuffIconWithEffect(BattleBuffEffect* effect)
{
    // signOf reads the effect, so null takes another sign here and is then turned away by
    // updateIconOf.
    if (!updateIconOf(effect, kBuff, effect != nullptr ? signOf(effect) : SIGN_ANY)) {
        addBuffIcon(effect);
    }
}

void BattleAddedEffectsLayer::updateAbnormalIconWithEffect(BattleAbnormalEffect* effect)
{
    if (!updateIconOf(effect, kAbnormal, SIGN_ANY)) {
        addAbnormalIcon(effect);
    }
}

std::vector<engine::Vec2> BattleAddedEffectsLayer::getIconPositions()
{
    std::vector<engine::Vec2> slots;
    for (int i = 0; i < kSlotCount; ++i) {
        // Slots stand 30 apart in the layer's own units, before its scale: x is 14, 44, 74 and so
        // on, all at y 18.
        slots.emplace_back(14.0f + 30.0f * static_cast<float>(i), 18.0f);
    }
    return slots;
}
