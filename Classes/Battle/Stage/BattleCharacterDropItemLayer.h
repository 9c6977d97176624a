#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Dictionary;
}

class BattleStageLayer;

// The drops of one character: one drop-item layer per drop, whose phases it polls every frame
// (the only part of a character view that schedules itself), and which it sends to the header's
// counters or to the units that collect them.
class BattleCharacterDropItemLayer : public engine::Node {
public:
    ENGINE_CREATE_FUNC(BattleCharacterDropItemLayer)

    void onEnter() override;
    void onExit() override;
    // Removes the drops that are done or never started, completes the drops and collections
    // whose items have all arrived.
    void update(float dt) override;

    virtual unsigned int getCharacterNumber() const { return _characterNumber; }
    virtual void setCharacterNumber(unsigned int number) { _characterNumber = number; }

    // Starts the drop of the dictionary ("drop_type", "drop_value", "drop_rare", "Delay") from the
    // dropper's view; nothing without a value, for an unknown type or without the dropper's view.
    void addDropDataWithPlay(engine::Dictionary* data);
    // No drop is still falling.
    bool isFinishedDropAction() const;
    // Silver coins, mana and treasure boxes fly to their header counters; hearts and crystals to
    // the units that took them, by the battle's drop records of this dropper.
    void collectDropItems();

    std::string getDumpClassName() const override { return "BattleCharacterDropItemLayer"; }

private:
    static BattleStageLayer* stageLayer();

    unsigned int _characterNumber = 0;
};
