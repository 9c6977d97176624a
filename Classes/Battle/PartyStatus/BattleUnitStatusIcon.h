#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

class BattleCharacter;

// The square face icon of a unit. This form draws no picture: it keeps its rectangle and the
// number of the character it shows.
class BattleUnitStatusIcon : public engine::Layer {
public:
    // Null when it cannot be made.
    static BattleUnitStatusIcon* createWithRect(const engine::Rect& rect);

    using engine::Layer::init;
    virtual bool initWithRect(const engine::Rect& rect);
    virtual int getCharacterNumber() const { return _characterNumber; }

    // Shows the character (0 without one) with no updates of its own.
    void setupForDisplayOnly(BattleCharacter* character);

    std::string getDumpClassName() const override { return "BattleUnitStatusIcon"; }

private:
    int _characterNumber = 0;
};
