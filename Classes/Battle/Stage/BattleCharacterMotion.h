#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
class SkeletonAnimation;
} // namespace engine

class BattleCharacterLayer;

// One skeletal motion of a battle character, by motion id (2 idling, 6 dash, 13 win loop, 54
// poison, 56 sleep, ...). Only what the download screen's character asks of it is here: its id,
// whether its end is waited for and whether the atlas is refreshed first; building and playing
// the skeleton comes with the battle's presentation.
class BattleCharacterMotion : public engine::Ref {
public:
    static BattleCharacterMotion* create(int motionId);

    BattleCharacterMotion() = default;
    virtual bool initWithId(int motionId);

    int getID() const { return _id; }
    // "motion_" and the id.
    std::string getActionName() const;
    void setWaitFinish(bool wait) { _waitFinish = wait; }
    bool isWaitFinish() const { return _waitFinish; }
    void setForceAtlasUpdate(bool force) { _forceAtlasUpdate = force; }
    bool isForceAtlasUpdate() const { return _forceAtlasUpdate; }
    // The skeleton the motion plays on; none before the presentation builds one.
    engine::SkeletonAnimation* getSkeletonNode() const { return nullptr; }
    // Prepares the motion for the executor's view toward the target's view (may be null) with
    // its data: "WaitFinish" (default: as it is) and "Delay".
    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* data);
    // True: no skeleton plays, so a motion has ended as soon as it starts.
    virtual bool isFinished() const { return true; }
    float getDelay() const { return _delay; }

private:
    int _id = 0;
    bool _waitFinish = true;
    bool _forceAtlasUpdate = false;
    float _delay = 0.0f;
};
