#pragma once

#include "Battle/Action/BattleLayerEffect.h"

// A character layout effect (id 42) that flies from its start point ("PositionXY") to the centre
// of its target character, easing in, over its duration or the data's "ActionDuration". This
// class itself names no target, so it finishes at once; its subclasses take the target or the
// executor as their target.
class MoveToCharacterCCBEffect : public BattleLayerEffect {
public:
    ENGINE_CREATE_FUNC(MoveToCharacterCCBEffect)

    void setup(engine::Dictionary* data) override;
    void play(engine::Node* node) override;

    // Keeps the id and runs the plain set-up.
    virtual void setupWithMotionID(int id, engine::Dictionary* data);
    virtual int getTargetCharacterNumber() { return _targetCharacterNumber; }
    virtual void setTargetCharacterNumber(int number) { _targetCharacterNumber = number; }

    std::string getDumpClassName() const override { return "MoveToCharacterCCBEffect"; }

protected:
    // The number under the key when the data has it; `fallback` otherwise.
    static int numberOr(engine::Dictionary* data, const char* key, int fallback);
    // "PositionXY" of the data becomes the front of the centre of the character under the key,
    // (0, 0) without the key.
    void startAtCharacterCentre(engine::Dictionary* data, const char* key);

private:
    int _targetCharacterNumber = 0;
};
