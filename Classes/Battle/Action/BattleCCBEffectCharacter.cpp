/*
 * Places a layout effect on a character's view and turns it to face the other side. The data names
 * which character counts, executor or target, and its number decides both the position and the
 * mirroring.
 */
#include "Battle/Action/BattleCCBEffectCharacter.h"

#include "Battle/Action/BattleCCBEffectCharacterLoader.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Character.h"
#include "Battle/Stage/BattleCharacterLayer.h"

void BattleCCBEffectCharacter::setup(engine::Dictionary* data)
{
    // Must come before the set-up with the loader, which does nothing while the class name is
    // empty.
    setRootLayerCustomClass("BattleCCBEffectCharacter");
    BattleCCBEffect::setup(data, BattleCCBEffectCharacterLoader::create());
    _id = 42;
    const std::string key = getCharacterType(data);
    const int number = characterNumberOf(data, key);
    if (BattleCharacterLayer* view = getCharacterLayer(static_cast<unsigned int>(number < 0 ? 0 : number))) {
        setPosition(view->getPositionX(), view->getPositionY() + view->getCenterPosition().y);
    }
    if (!_ccbLayer || !_autoReverseFlag) {
        return;
    }
    // A unit target is hit from the enemies' side and an enemy executor acts toward the units.
    const bool unit = number <= kLastUnitNumber;
    // Target 3 and executor 12 are mirrored; target 12 and executor 3 keep the layout as drawn.
    if ((key == "target_number" && unit) || (key == "executor_number" && !unit)) {
        _ccbLayer->setScaleX(-_ccbLayer->getScaleX());
    }
}

int BattleCCBEffectCharacter::hitGradeOf(BattleCharacter* executor)
{
    Character* record = executor != nullptr ? executor->getCharacterData() : nullptr;
    const int rarity = record != nullptr ? record->getRarity() : 0;
    if (rarity == 3 || rarity == 4) {
        return 2;
    }
    if (rarity == 5 || rarity == 6) {
        return 3;
    }
    return 1;
}
