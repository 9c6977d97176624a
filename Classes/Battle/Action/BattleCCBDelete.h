#pragma once

#include "Battle/Action/BattleCCBEffect.h"

// Ends the layout effect of its tag among the children of the node it plays on: the target plays
// "finish" (or the data's "TimeLine") for this effect's duration and is then ended. A tag that
// names no layout effect, or another delete effect, ends nothing.
class BattleCCBDelete : public BattleCCBEffect {
public:
    static constexpr int kDeleteID = 47;

    ENGINE_CREATE_FUNC(BattleCCBDelete)

    // The plain set-up only: a delete effect has no layout of its own.
    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;
    void finish() override;

    // The layout effect child of `node` with the tag; null for no node or a tag of 0 or less.
    virtual BattleCCBEffect* getCCBEffect(engine::Node* node, int tag);

    std::string getDumpClassName() const override { return "BattleCCBDelete"; }

private:
    // The target, when it is one a delete effect may end.
    BattleCCBEffect* endableTarget(engine::Node* node);
};
