#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Dictionary;
class Node;
class SkeletonAnimation;
} // namespace engine

class BattleCharacterLayer;

// The idling loop of a character's icon motion (motion id 1), the face the cut-ins show. This form
// builds no skeleton: it keeps what its players give it (the character, wait finish, the skeleton's
// position and scale) and the node it was played on.
class IdlingIconMotion : public engine::Ref {
public:
    static IdlingIconMotion* create();

    virtual bool init() { return true; }
    // The character number becomes the executor's target character number; "Delay" is kept.
    virtual void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings);
    virtual void execute(engine::Node* node);
    virtual void executeAndPlay(engine::Node* node);
    // None in this form.
    virtual engine::SkeletonAnimation* getSkeletonNode() const { return nullptr; }
    virtual int getID() const { return 1; }
    virtual bool getWaitFinish() const { return _waitFinish; }
    virtual void setWaitFinish(bool wait) { _waitFinish = wait; }
    virtual engine::Vec2 getSkeletonPosition() const { return _skeletonPosition; }
    virtual void setSkeletonPosition(engine::Vec2 position) { _skeletonPosition = position; }
    virtual engine::Vec2 getSkeletonScale() const { return _skeletonScale; }
    virtual void setSkeletonScale(engine::Vec2 scale) { _skeletonScale = scale; }
    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual float getDelay() const { return _delay; }

    // The node the motion was last played on; null before.
    engine::Node* getPlayedNode() const { return _playedNode; }

private:
    bool _waitFinish = true;
    engine::Vec2 _skeletonPosition{0.0f, 0.0f};
    engine::Vec2 _skeletonScale{1.0f, 1.0f};
    unsigned int _characterNumber = 0;
    float _delay = 0.0f;
    // Not retained: the motion's player owns both.
    engine::Node* _playedNode = nullptr;
};
