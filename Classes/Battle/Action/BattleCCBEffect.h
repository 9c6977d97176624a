#pragma once

#include "Battle/Action/BattleLayerEffect.h"

#include <string>

// A battle effect read from a scene-layout file, whose timelines can be switched by name. This
// form reads no file: it remembers the timeline it was told to run.
class BattleCCBEffect : public BattleLayerEffect {
public:
    static BattleCCBEffect* createWithName(const std::string& name);

    // A layout without the timeline ignores it; this form keeps the name.
    virtual void runAnimationForTimeLine(const std::string& timeline) { _runningTimeLine = timeline; }
    const std::string& getRunningTimeLine() const { return _runningTimeLine; }

    std::string getDumpClassName() const override { return "BattleCCBEffect"; }

private:
    std::string _runningTimeLine;
};
