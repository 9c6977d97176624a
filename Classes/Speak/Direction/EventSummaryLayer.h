#pragma once

#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "Speak/Direction/SpeakTimelineLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Node;
class NodeLoader;
} // namespace engine

class EventSummaryScene;

// The event's opening: the talks are numbered timelines of the event's own layout ("1", "2", ...,
// each ending in or chaining to "loop"), stepped by its "next" and "skip" buttons. A talk that has
// played to its end leaves the layer waiting (the loop flag); "next" then plays the following
// number, or the closing "last" after the last number. "skip" while waiting plays "0" when the
// layout has one, else the closing "last_skip". Once the closing is reached (the last flag), the
// next press follows the script's result URL. The back key does nothing while the opening plays.
// A timeline the layout lacks (the talk the layer enters at, a closing) counts as played to its
// end, so a short layout never leaves the player on a screen without a way out.
//
// Only the layer's own timelines move the flags; every completion, its own or one a node below it
// passes up, goes on unchanged to the nearest ancestor delegate.
class EventSummaryLayer : public SpeakTimelineLayer,
                          public engine::SelectorResolver,
                          public engine::CallFuncSelectorResolver,
                          public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "EventSummaryLayer";
    // Formatted with the event id.
    static constexpr const char* kLayoutFileFormat = "ccbi/eventsummary/EventSummaryLayer%d.ccbi";
    static constexpr const char* kLoopTimeline = "loop";
    static constexpr const char* kLastTimeline = "last";
    static constexpr const char* kLastSkipTimeline = "last_skip";
    static constexpr int kFirstTalkIndex = 1;
    // Where a skip puts the talk index before stepping: the next number is 0.
    static constexpr int kSkipTalkIndex = -1;

    ENGINE_CREATE_FUNC(EventSummaryLayer)

    ~EventSummaryLayer() override;

    // The layer read from "ccbi/eventsummary/EventSummaryLayer<eventId>.ccbi", the delegate of its
    // layout's animation manager; null (with a log line) when that layout cannot be read or its
    // root is not an event summary layer.
    static EventSummaryLayer* createFromCcbiWithEventId(int eventId);
    static std::string layoutFileOf(int eventId);

    // On the event summary scene: the timeline of the talk index ("1" on a fresh layer). Then the
    // keys of its scene, then the engine's enter.
    void onEnter() override;
    // Lets go of the animation manager's notices and of the keys, then the engine's exit.
    void onExit() override;

    // No menu items and no timeline callbacks are bound.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onPressToNext" and "onPressToSkip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;

    using SpeakTimelineLayer::completedAnimationSequenceNamed;
    // A timeline of this layer: "loop" changes nothing, "last" sets the loop and the last flags,
    // any other sets the loop flag. Then the notice goes up unchanged.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    // Nothing: as the last key observer the layer keeps the back key from doing anything.
    void keyClick(int key) override;

    // One step of the opening, on the event summary scene only: after the closing, leaves through
    // the result URL; while waiting, plays the next talk or the closing; during a talk, nothing.
    virtual void nextTalk();

    virtual int getTalkIndex() const { return _talkIndex; }
    virtual void setTalkIndex(int index) { _talkIndex = index; }
    // The closing timeline has been reached.
    virtual bool getLastFlg() const { return _lastFlg; }
    // The current talk has played to its end and the layer waits for the next step.
    virtual bool getNowLoopFlg() const { return _nowLoopFlg; }

    void onPressToNext(engine::Ref* sender, engine::Control::EventType event);
    // While waiting (and before the closing) the next step is the skip's; then nextTalk().
    void onPressToSkip(engine::Ref* sender, engine::Control::EventType event);

    std::string getDumpClassName() const override { return "EventSummaryLayer"; }

protected:
    // For a derived layer with a loader of its own: the event's layout read with `loader`
    // registered under kLoaderName (so the loader makes the root), set up as above. Null (with a
    // log line) when the file cannot be read or its root is not an event summary layer.
    static EventSummaryLayer* createFromCcbiWithEventId(int eventId, engine::NodeLoader* loader);

    void setLastFlg(bool last) { _lastFlg = last; }
    void setNowLoopFlg(bool loop) { _nowLoopFlg = loop; }

    // Follows the result URL of the scene's script, once; a link that may not be followed gets the
    // scene's contact alert.
    void leave(EventSummaryScene* scene);

private:
    // Plays the closing timeline; a layout without it is taken as having played it, so the next
    // press leaves instead of waiting for a notice that never comes.
    void playClosing(const char* name);
    void takeKeys();
    void releaseKeys();

    engine::RefPtr<KeyEventHandleLayer> _keys;
    int _talkIndex = kFirstTalkIndex;
    bool _lastFlg = false;
    bool _nowLoopFlg = false;
    bool _left = false;
};
