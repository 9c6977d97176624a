#pragma once

#include "Battle/Action/BattleCCBEffectStage.h"
#include "Battle/Action/IBuffEffect.h"

namespace Battle {

// The wall that shows while a side holds the wall buff: it lights up, flashes when it cuts a hit
// and, once dismissed, plays its end and leaves the stage when its "finish" timeline completes.
class BuffEffectWall : public BattleCCBEffectStage, public IBuffEffect {
public:
    ENGINE_CREATE_FUNC(BuffEffectWall)

    // The wall's layout, as a stage layout effect of an hour ("Filepath", "Name", "Duration").
    static engine::Dictionary* createSetupData();

    // Also makes the wall itself hear its layout's completed timelines.
    void setup(engine::Dictionary* data) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void appear() override;
    void dismiss() override;
    // A running "hit" is not started again.
    void react() override;

    std::string getDumpClassName() const override { return "BuffEffectWall"; }
};

} // namespace Battle
