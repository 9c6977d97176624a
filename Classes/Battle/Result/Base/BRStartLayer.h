#pragma once

#include "Battle/Result/Base/BattleResultPageLayer.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilderDelegate.h"

#include "engine/ui/Control.h"

#include <string>

class BRLevelUpLayer;
class KWSpriteGaugeOfCocosBuilder;

namespace engine {
class Label;
class Node;
class NodeLoader;
class Ref;
} // namespace engine

// The first page of a quest result: the coins, mana and experience gained, and the experience
// gauge filling from the level before the battle through every level gained. The gauge pauses at
// each full level for a level-up page (its child) and goes on when that page's "end" has played;
// when the fill is done the page plays "wait" and arms "taskEnd" for the player or the auto cycle.
class BRStartLayer : public BattleResultPageLayer, public KWSpriteGaugeOfCocosBuilderDelegate {
public:
    static constexpr const char* kLoaderName = "BRStartLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRStartLayer.ccbi";
    static constexpr const char* kGaugeLoaderName = "KWSpriteGaugeOfCocosBuilder";
    static constexpr const char* kTaskWait = "taskWait";
    // The gauge's sound, from the sound mapping table.
    static constexpr int kGaugeSound = 203;
    // Seconds the gauge takes for one full level.
    static constexpr float kGaugeSecondsPerLevel = 0.5f;

    ENGINE_CREATE_FUNC(BRStartLayer)

    ~BRStartLayer() override;

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRStartLayer* createFromCcbi();

    // The shared page init, with "taskWait" beside "taskEnd", both disabled.
    bool init() override;

    // "onPressButtonToExpEnd".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "getCoinValue", "getManaValue", "getExpValue", "restExpLabel", "restExpValue", "expBar".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Fills the labels from the running result and sets the gauge up (it starts with "start"'s end).
    void onEnter() override;
    void onExit() override;
    // While the gauge fills: the experience still needed in the level it is filling.
    void update(float dt) override;

    // The gauge paused at a full level: the level-up page of the level it reached.
    void onGaugeMax() override;
    // The whole gain is shown.
    void onGaugeAnimationEnd() override;

    // Plays "wait", shows the experience still needed after the battle and arms "taskEnd".
    virtual void taskWait();
    // Plays "end"; from then on the gauge opens no level-up page and "wait" does not play.
    void taskEnd() override;

    // The decide sound, then "taskEnd", whatever the gauge is doing.
    void onPressButtonToExpEnd(engine::Ref* sender, engine::Control::EventType event);

    engine::Label* getCoinValueLabel() const { return _getCoinValue; }
    engine::Label* getManaValueLabel() const { return _getManaValue; }
    engine::Label* getExpValueLabel() const { return _getExpValue; }
    engine::Label* getRestExpLabel() const { return _restExpLabel; }
    engine::Label* getRestExpValue() const { return _restExpValue; }
    KWSpriteGaugeOfCocosBuilder* getExpBar() const { return _expBar; }
    // The number of level-up pages already closed.
    int getLevelIndex() const { return _levelIndex; }
    // The level-up page on show; null between them.
    BRLevelUpLayer* getLevelUpLayer() const { return _levelUpLayer; }

protected:
    // The root of the layout file as a T, read with the page's loader and the gauge's loader
    // registered for this read only.
    template <typename T> static T* readWithGauge(const char* file, const char* loaderName, engine::NodeLoader* loader)
    {
        GaugeLoaderScope scope;
        return readFromCcbi<T>(file, loaderName, loader);
    }

    // Its own "start" starts the gauge; the level-up page's "end" lets it go on.
    void handleCompletion(const std::string& name, engine::Node* node) override;

public:
    // Registers the gauge's loader for its lifetime, giving any earlier one back afterwards; every
    // layout that holds the gauge is read inside one.
    class GaugeLoaderScope {
    public:
        GaugeLoaderScope();
        ~GaugeLoaderScope();
        GaugeLoaderScope(const GaugeLoaderScope&) = delete;
        GaugeLoaderScope& operator=(const GaugeLoaderScope&) = delete;

    private:
        engine::NodeLoader* _previous = nullptr;
    };

private:

    void runGauge();
    void showRestExp(int value);

    engine::Label* _getCoinValue = nullptr;
    engine::Label* _getManaValue = nullptr;
    engine::Label* _getExpValue = nullptr;
    engine::Label* _restExpLabel = nullptr;
    engine::Label* _restExpValue = nullptr;
    KWSpriteGaugeOfCocosBuilder* _expBar = nullptr;
    int _levelIndex = 0;
    BRLevelUpLayer* _levelUpLayer = nullptr;
    // A level-up page could not be read: the gauge goes on at the next frame.
    bool _resumeGauge = false;
    bool _ending = false;
};
