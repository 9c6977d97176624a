/*
 * Turns the executor and target numbers in an effect's data into its start position and its aim
 * point.
 */
#include "Battle/Action/MagicCasting.h"

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

namespace MagicCasting {

namespace {

const engine::Vec2 kAboveView(0.0f, 50.0f);

// Missing data and numbers below zero both end up asking for character 0. Without a view the
// offset still applies, giving (0, 50); a view at (100, 80) gives (100, 130).
engine::Vec2 aboveViewOf(BattleLayerEffect* effect, engine::Dictionary* data, const char* key)
{
    const int number = data != nullptr ? DataConverter::toInt(data->objectForKey(key), 0) : 0;
    BattleCharacterLayer* view = effect->getCharacterLayer(static_cast<unsigned int>(number > 0 ? number : 0));
    return (view != nullptr ? view->getPosition() : engine::Vec2(0.0f, 0.0f)) + kAboveView;
}

} // namespace

void placeBetweenCharacters(BattleLayerEffect* effect, engine::Dictionary* data)
{
    if (effect == nullptr) {
        return;
    }
    effect->setPosition(aboveViewOf(effect, data, "executor_number"));
    effect->setTargetPos(aboveViewOf(effect, data, "target_number"));
}

} // namespace MagicCasting
