#pragma once

#include "Core/Scene/KWLayer.h"

class BattleDataSettingLayerBase;

// The host of the loading screen that covers the battle while its data is set up. The battle
// layer shows it; the first battle step drives it frame by frame and waits on its animations.
// This form builds no loading screen, so it holds none and its animations have always finished;
// it covers the visible area and shows nothing.
class BattleDataSettingLayer : public KWLayer {
public:
    // The start and finish animations of every loading screen.
    static constexpr int ACTION_ID_START = 100;
    static constexpr int ACTION_ID_FINISH = 110;

    ENGINE_CREATE_FUNC(BattleDataSettingLayer)

    // Takes the visible size and origin.
    void setupWithJSON();

    // The loading screen it holds; none.
    virtual BattleDataSettingLayerBase* getBaseLayer() { return nullptr; }

    // Not scheduled: the battle layer calls it once and the first battle step once a frame.
    void update(float seconds) override;
    void playStartAction();
    void playFinishAction();
    // The held screen's answer; true when it holds none.
    bool isFinishedAction(int actionId);
};
