#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

// One battle effect: a node that plays on a target node and removes itself when it has finished.
// This form plays nothing: once executed it sits where it was added and has finished at once.
class BattleLayerEffect : public engine::Node {
public:
    static BattleLayerEffect* createWithName(const std::string& name);

    virtual bool initWithName(const std::string& name);

    // Keeps the set-up dictionary (retained); null keeps none.
    virtual void setup(engine::Dictionary* data);
    // Adds the effect to the node; false for no node or an effect that already has a parent.
    virtual bool execute(engine::Node* node);
    // Runs the effect without a target node.
    virtual void executeEmpty() {}
    // True: nothing plays.
    virtual bool isFinished() const { return true; }

    const std::string& getEffectName() const { return _effectName; }
    engine::Dictionary* getSetupData() const { return _setupData.get(); }
    void setWaitFinish(bool wait) { _waitFinish = wait; }
    bool isWaitFinish() const { return _waitFinish; }
    void setFinishedRemove(bool remove) { _finishedRemove = remove; }
    // Kept for the full effect's play: the wait before it starts and how long it lasts, seconds.
    void setDelay(float delay) { _delay = delay; }
    float getDelay() const { return _delay; }
    void setDuration(float duration) { _duration = duration; }
    float getDuration() const { return _duration; }
    bool isFinishedRemove() const { return _finishedRemove; }

    std::string getDumpClassName() const override { return "BattleLayerEffect"; }
    std::string getDumpExtra() const override { return " effect=" + _effectName; }

private:
    std::string _effectName;
    engine::RefPtr<engine::Dictionary> _setupData;
    bool _waitFinish = true;
    bool _finishedRemove = true;
    float _delay = 0.0f;
    float _duration = 0.0f;
};
