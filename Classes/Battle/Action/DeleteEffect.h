#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// Ends the layer effect of its tag among the children of the node it is played on (another delete
// effect excepted). It shows nothing and does not stay: it never joins the node.
class DeleteEffect : public BattleLayerEffect {
public:
    static constexpr int kDeleteID = 26;

    ENGINE_CREATE_FUNC(DeleteEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    std::string getDumpClassName() const override { return "DeleteEffect"; }
};
