#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

// The clear-time record shown at the end of a battle. This form reads no record and shows no
// time: made, it reports the check done at once (the battle moves to the clear direction), and
// it only remembers where it was asked to show the time.
class BattleClearTimeRecord : public engine::Layer {
public:
    static BattleClearTimeRecord* create(const engine::Size& size);

    virtual bool initWithSize(const engine::Size& size);
    void startDisplay(const engine::Vec2& position);
    bool isDisplayStarted() const { return _displayStarted; }
    const engine::Vec2& getDisplayPosition() const { return _displayPosition; }

    std::string getDumpClassName() const override { return "BattleClearTimeRecord"; }

private:
    bool _displayStarted = false;
    engine::Vec2 _displayPosition;
};
