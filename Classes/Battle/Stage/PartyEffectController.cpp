#include "Battle/Stage/PartyEffectController.h"

#include "Battle/Action/BattleLayerEffect.h"
#include "Battle/Action/IBuffEffect.h"
#include "Battle/PartyData.h"

namespace Battle {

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
    referBuffStorage(force).push_back(buff);
}

void PartyEffectController::dismissEffectsIfNeeded()
{
    if (_partyData == nullptr) {
        return;
    }
    for (int force : {1, 2}) {
        std::vector<Buff>& buffs = referBuffStorage(force);
        const PartyEffect& effect = _partyData->referPackByForce(force).effect;
        std::vector<Buff> kept;
        for (const Buff& buff : buffs) {
            if (!effect.getContainsedBuff(buff.buffId).empty()) {
                kept.push_back(buff);
                continue;
            }
            if (auto* visual = dynamic_cast<IBuffEffect*>(buff.effect.get())) {
                visual->dismiss();
            }
        }
        buffs.swap(kept);
    }
}

} // namespace Battle
