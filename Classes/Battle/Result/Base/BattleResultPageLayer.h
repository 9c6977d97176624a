#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

// The shape every quest result page shares: a layout-built layer with a task component ("task")
// whose task "taskEnd" plays the page's "end", the timeline whose completion makes the result
// layer remove the page and open the next state. The auto cycle of the result scene finds an
// enabled page task and runs it; a page's button runs it at once.
//
// Until the pages show their contents, a page does only this: when its "start" has ended it
// enables "taskEnd" and runs it itself, unless the auto cycle is on, which then steps it; a page
// left waiting when the cycle stops runs it itself then, as it has no button yet.
class BattleResultPageLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kTaskEnd = "taskEnd";

    // KWLayer's init, then the task component with "taskEnd", disabled.
    bool init() override;

    // Plays "end".
    virtual void taskEnd();

    // The auto cycle of the running result steps the pages: its retry switch is open and on.
    static bool isAutoCycleOn();

protected:
    BattleResultPageLayer() = default;

    // What a page's button does: the decide sound, then "taskEnd", enabled first, so the button
    // ends the page at any moment, once.
    void pressEndButton();
    // The page's own "start" has ended: "taskEnd" is armed for the button or the auto cycle.
    void armTaskEndOnStart(const std::string& name, engine::Node* node);

    // The page's own "start" has ended: enable "taskEnd" and, with the auto cycle off, run it.
    void handleCompletion(const std::string& name, engine::Node* node) override;

    // While "taskEnd" waits for the auto cycle: runs it once the cycle is off, and stops watching
    // once the cycle has run it.
    void update(float dt) override;

private:
    bool isTaskEndEnabled() const;
};
