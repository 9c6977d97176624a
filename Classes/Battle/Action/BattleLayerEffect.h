#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

// One battle effect: a node that plays on a target node and removes itself when it has finished.
// This form plays nothing and has finished at once.
class BattleLayerEffect : public engine::Node {
public:
    static BattleLayerEffect* createWithName(const std::string& name);

    virtual bool initWithName(const std::string& name);

    // Keeps the set-up dictionary (retained); null keeps none.
    virtual void setup(engine::Dictionary* data);
    // Runs the effect without a target node.
    virtual void executeEmpty() {}
    // True: nothing plays.
    virtual bool isFinished() const { return true; }

    const std::string& getEffectName() const { return _effectName; }
    engine::Dictionary* getSetupData() const { return _setupData.get(); }

private:
    std::string _effectName;
    engine::RefPtr<engine::Dictionary> _setupData;
};
