#pragma once

class GardenAction;

// Hears that a garden action's timed sequence has run out (or that a tap or a collision cut it
// short). The director of each garden object is the one listener an action has. Does nothing by
// default.
class GardenActionEventObserver {
public:
    virtual ~GardenActionEventObserver() = default;

    virtual void finishSequence(GardenAction* action) { (void)action; }
};
