#pragma once

namespace Resource {

// Where the player goes once the resources are in place, as the title screen decides: the
// tutorial battle while its flag is stored, a battle with a resumable save (the tutorial battle
// for a tutorial save), else the web scene.
class GameEntry {
public:
    // Replaces the running scene without a transition; with `decideSound` the decide sound plays
    // before a battle.
    static void enter(bool decideSound);
};

} // namespace Resource
