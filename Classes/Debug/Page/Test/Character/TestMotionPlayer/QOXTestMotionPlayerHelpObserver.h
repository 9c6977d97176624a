#pragma once

#include "engine/base/Dictionary.h"

#include <vector>

class QOXTestMotionPlayerHelp;

// What the unit ID list asks of the player: the debug character master, its ids in ascending
// order, and to show the character at a position of that list.
class QOXTestMotionPlayerHelpObserver {
public:
    virtual ~QOXTestMotionPlayerHelpObserver() = default;
    virtual void changeDispCharacter(QOXTestMotionPlayerHelp* help, int index) = 0;
    // Records keyed by the decimal text of their id; null without master data.
    virtual engine::Dictionary* getDebugMasterData(QOXTestMotionPlayerHelp* help) = 0;
    virtual std::vector<int> getDebugMasuterIDList(QOXTestMotionPlayerHelp* help) = 0;
};
