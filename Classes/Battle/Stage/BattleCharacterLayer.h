#pragma once

#include "Battle/BattleCharacter.h"
#include "Battle/Stage/BattleCharacterMotion.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Node;
}

// The view of one battle character: a layer holding the node of its skeleton, the character it
// shows and the motion playing. Only what the download screen's running character and the battle
// data manager use is here so far: the set-up, the in-use flag, the current motion, and the change
// to a transformed form, which has finished at once.
class BattleCharacterLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleCharacterLayer)

    BattleCharacterLayer() = default;
    ~BattleCharacterLayer() override;

    // The layer, then the node that holds the skeleton.
    bool init() override;

    // Keeps the character (retained).
    virtual void setupDataWithCharacter(BattleCharacter* character);

    void setEnable(bool enable) { _enable = enable; }
    bool isEnable() const { return _enable; }
    BattleCharacter* getCharacter() const { return _character.get(); }
    // The node that holds the skeleton; it is the layer's child.
    engine::Node* getSkeletonLayer() const { return _skeletonLayer; }
    BattleCharacterMotion* getMotion() const { return _motion.get(); }
    // Makes the motion current (retained) and records its action name ("no_motion" for none);
    // true when a motion is playing.
    bool playMotion(BattleCharacterMotion* motion);
    const std::string& getActionName() const { return _actionName; }
    void transformed() {}

    std::string getDumpClassName() const override { return "BattleCharacterLayer"; }

protected:
    engine::RefPtr<BattleCharacter> _character;

private:
    engine::Node* _skeletonLayer = nullptr;
    engine::RefPtr<BattleCharacterMotion> _motion;
    std::string _actionName = "no_motion";
    bool _enable = false;
};
