#include "Battle/Action/DamageNormalMotion.h"

#include "Battle/Action/BattleCharacterMotionCreator.h"
#include "Battle/Action/BattleMotionSupport.h"
#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterLayer.h"

#include "engine/actions/MoveBy.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

void DamageNormalMotion::setup(BattleCharacterLayer* executor, BattleCharacterLayer* target,
                               engine::Dictionary* settings)
{
    setID(BattleCharacterMotionCreator::kDamage);
    setDataFilePath("damage.json");
    setTextureAtlasPath("character.atlas");
    setLoop(false);
    BattleCharacterMotion::setup(executor, target, settings);
    if (executor == nullptr) {
        return;
    }
    // lrand48 lies in [0, 2^31), so the distance lies in [10, 20); the draws nearest 2^31 would
    // round up to 20 as a float, so they keep to the float just below it.
    const double unit = engine::Random::lrand48Fraction();
    float distance = std::min(static_cast<float>(10.0 + 10.0 * unit), std::nextafter(20.0f, 0.0f));
    if (executor->getCharacter() != nullptr && executor->getCharacter()->isUnit()) {
        distance = -distance;
    }
    _knockBack = engine::Vec2(distance, 0.0f);
    setActionNodeWithSequence(executor, nullptr);
}

void DamageNormalMotion::play(engine::Node* node)
{
    BattleCharacterMotion::play(node);
    BattleMotionSupport::runReplacingTag(getActionNode(), engine::MoveBy::create(0.3f, _knockBack), getID());
}
