#pragma once

#include "engine/scene/Layer.h"

#include <string>

// A loading screen shown while the battle data is set up: it plays a start and a finish
// animation, which the battle start waits on, and follows the set-up's progress.
class BattleDataSettingLayerBase : public engine::Layer {
public:
    virtual void playStartAction() = 0;
    virtual void playFinishAction() = 0;
    // Whether the animation of that id (BattleDataSettingLayer::ACTION_ID_START or
    // ACTION_ID_FINISH) has finished.
    virtual bool isFinishedAction(int actionId) = 0;
    virtual void updateLayer(float seconds) = 0;

    // " 48.62％ [13]": how far the set-up has got, from the battle data manager's phase (0 without
    // one), with a small random part so the number moves while a phase takes long.
    virtual std::string createProgressString();

protected:
    // A uniform number in [0, 1) from the platform's lrand48: the loading screens' randomness is
    // presentation only, so it never draws from the battle's prepared random list.
    static double platformRandom();
    // "NOW LOADING " with `count` mod 4 dots padded to four characters, then the progress text:
    // the dots step once per update, so the line shows the screen is alive.
    std::string createLoadingLine(int count);
};
