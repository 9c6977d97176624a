#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Dictionary;
}

// The stage's scrolling background. This form shows no pictures: it keeps the background id, the
// base speed and whether it scrolls, and the scroll of a duration has ended at once.
class BattleBGLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(BattleBGLayer)

    // The pictures of the background id.
    void setupBackGrounds(int id) { _backGroundId = id; }
    // The layers' speeds from the front one's speed.
    void setScrollSpeedWithFrontBase(float speed) { _frontSpeed = speed; }
    // Scrolls for the duration in seconds (0: until stopped), at the speed when it is not 0.
    void startScroll(float duration, float speed);
    void startScroll() { startScroll(0.0f, 0.0f); }
    void stopScroll() { _scrolling = false; }
    // A background action of a direction ("shake", "shake stop"). Nothing is drawn yet, so it
    // only keeps the "Name" of the last action.
    virtual void actionWithData(engine::Dictionary* data);
    const std::string& getLastActionName() const { return _lastActionName; }

    int getBackGroundId() const { return _backGroundId; }
    float getFrontSpeed() const { return _frontSpeed; }
    bool isScrolling() const { return _scrolling; }

    std::string getDumpClassName() const override { return "BattleBGLayer"; }

private:
    int _backGroundId = 0;
    float _frontSpeed = 0.0f;
    bool _scrolling = false;
    std::string _lastActionName;
};
