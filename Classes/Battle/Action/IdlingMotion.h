#pragma once

#include "Battle/Action/BattleCharacterMotion.h"

#include <array>
#include <string>

// The loop a character stands in while it does not act, and the base of the loops that tell the
// player its state (the chosen command, an abnormal state, low HP). It first walks the character
// back to its home position when it stands elsewhere. It plays "jump" into the looping action
// name, so it finishes after the first pass of that loop while the loop keeps playing.
class IdlingMotion : public BattleCharacterMotion {
public:
    // The tag of an idling's effect is this plus the motion id.
    static constexpr int kEffectTagBase = 20000;

    // Also the set-up of the ids without a class of their own, which become plain idling (id 2).
    void setup(BattleCharacterLayer* executor, BattleCharacterLayer* target, engine::Dictionary* settings) override;
    void play(engine::Node* node) override;

    // The layout file of the effect shown for the attack attribute; empty for none.
    virtual std::string getEffectPathByAttribute(int attribute) const;
    // Shows the layout effect at the feet of the character on the node, in place of an earlier one
    // of the same motion id. Nothing without a node or a path.
    virtual void addEffect(engine::Node* node, const std::string& effectPath, MotionID motionId);
    // A layer away from its home position becomes the action node, walking home in 0.2 seconds
    // after 0.05 seconds; nothing otherwise.
    virtual void addActionOfMoveToDefaultPosition(BattleCharacterLayer* layer);

protected:
    // The set-up every idling loop shares: its id and file, the looping flag, the base set-up and
    // the walk home.
    void setupIdling(MotionID motionId, const char* dataFile, BattleCharacterLayer* executor,
                     BattleCharacterLayer* target, engine::Dictionary* settings);
    // Builds the skeleton node on the node, plays `firstAnimation` into the looping action name
    // and runs the walk home and the skeleton action; `tagged` makes each replace the running
    // action of the motion id's tag. Null when no skeleton node can be built.
    engine::SkeletonAnimation* playIdling(engine::Node* node, const std::string& firstAnimation, bool tagged);
    // The effect of the attack attribute, shown only for a unit that moves with its layer and
    // only while the stage's effects are not simplified.
    void addAttributeEffect(engine::Node* node, int attribute);
    // The attack attribute of the executor's character; -1 without one.
    static int attackAttributeOf(const BattleCharacterLayer* executor);
    // "ccbi/effects/magic/" and the file of the attribute (0 to 6) in the list; empty otherwise.
    static std::string magicEffectPath(const std::array<const char*, 7>& files, int attribute);
};
