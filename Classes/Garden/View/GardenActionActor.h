#pragma once

class GardenAction;
class GardenActionDirector;

// What a director asks of the thing whose actions it strings together (the garden object): start
// an action it has just made current, and move on when that action has finished. Both do nothing
// by default.
class GardenActionActor {
public:
    virtual ~GardenActionActor() = default;

    virtual void startAction(GardenActionDirector* director, GardenAction* action)
    {
        (void)director;
        (void)action;
    }
    virtual void finishAction(GardenActionDirector* director, GardenAction* action)
    {
        (void)director;
        (void)action;
    }
};
