/*
 * Keeps the visible party effects of both sides in step with the buffs in the party data.
 * appearEffectsIfNeeded creates a wall for a side that has the wall buff but no recorded visual,
 * and dismissEffectsIfNeeded ends visuals whose buff is gone. Both compare the party data with a
 * stored list per side, so they can be called repeatedly.
 */
#include "Battle/Stage/PartyEffectController.h"

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/BuffEffectWall.h"
#include "Battle/Action/IBuffEffect.h"
#include "Battle/PartyData.h"
#include "Battle/Stage/BattleStageEffectLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

namespace Battle {

namespace {

constexpr int kWallBuffId = 6;
constexpr int kSides[] = {PartyData::FORCE_UNITS, PartyData::FORCE_ENEMIES};

// The executor a side's party effect is set up for: the first unit or the first enemy.
int executorOfSide(int force)
{
    return force == PartyData::FORCE_UNITS ? 1 : 11;
}

} // namespace

PartyEffectController* PartyEffectController::create(PartyData* partyData, engine::Node* effectNode)
{
    return engine::finishCreate(new (std::nothrow) PartyEffectController(), [&](PartyEffectController* controller) {
        return controller->init(partyData, effectNode);
    });
}

bool PartyEffectController::init(PartyData* partyData, engine::Node* effectNode)
{
    _partyData = partyData;
    _effectNode = effectNode;
    return true;
}

// Copies the first match; when there is none, out stays as it was.
bool PartyEffectController::getBuff(Buff& out, int force, int buffId) const
{
    for (const Buff& buff : referBuffStorage(force)) {
        if (buff.buffId == buffId) {
            out = buff;
            return true;
        }
    }
    return false;
}

void PartyEffectController::addBuff(int force, const Buff& buff)
{
    // Adds without looking for a duplicate; appearEffectsIfNeeded checks with getBuff first.
    referBuffStorage(force).push_back(buff);
}

void PartyEffectController::playOnStageEffectLayer(BattleLayerEffect* effect)
{
    auto* layer = dynamic_cast<BattleStageEffectLayer*>(_effectNode);
    if (effect != nullptr && layer != nullptr) {
        layer->addToStageLayerEffect(effect);
    }
}

BattleLayerEffect* PartyEffectController::appearWall(int force)
{
    BuffEffectWall* wall = BuffEffectWall::create();
    if (wall == nullptr) {
        return nullptr;
    }
    engine::Dictionary* data = BuffEffectWall::createSetupData();
    data->setObject(engine::Integer::create(executorOfSide(force)), "executor_number");
    data->setObject(engine::Bool::create(true), "AutoReverse");
    wall->setup(data);
    // The wall is set up for its side and placed on the stage layer before its appearance starts.
    playOnStageEffectLayer(wall);
    wall->appear();
    return wall;
}

void PartyEffectController::appearEffectsIfNeeded()
{
    if (_partyData == nullptr) {
        return;
    }
    for (int force : kSides) {
        Buff shown;
        // Skips a side without the wall buff and one whose wall is already recorded, so a second
        // call adds no second wall.
        if (_partyData->referPackByForce(force).effect.getContainsedBuff(kWallBuffId).empty() ||
            getBuff(shown, force, kWallBuffId)) {
            continue;
        }
        // A wall that could not be created is not recorded, so the next call tries again.
        if (BattleLayerEffect* wall = appearWall(force)) {
            addBuff(force, Buff{kWallBuffId, wall});
        }
    }
}

void PartyEffectController::dismissEffectsIfNeeded()
{
    if (_partyData == nullptr) {
        return;
    }
    for (int force : kSides) {
        std::vector<Buff>& buffs = referBuffStorage(force);
        const PartyEffect& effect = _partyData->referPackByForce(force).effect;
        // Survivors are gathered in a separate list, in their old order, because removing from
        // buffs would upset the loop over it.
        std::vector<Buff> kept;
        for (const Buff& buff : buffs) {
            if (!effect.getContainsedBuff(buff.buffId).empty()) {
                kept.push_back(buff);
                continue;
            }
            // An effect without this interface gets no dismissal and just leaves the list.
            if (auto* visual = dynamic_cast<IBuffEffect*>(buff.effect.get())) {
                visual->dismiss();
            }
        }
        buffs.swap(kept);
    }
}

} // namespace Battle
