#pragma once

#include "Battle/Stage/BattleDropItemEffect.h"
#include "Battle/Stage/BattleHeaderSource.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

class BattleActInfoLayer;
class BattleHeaderItem;
class BattleProgressController;
class BattleQuestRetryData;
class BattleStageData;

// The strip at the top of the stage: the counters of what the stage gathered (by the stage's
// "head_ui" set), the progress controller and, outside the tutorial, the act and quest-retry
// panel. Collected drops fly to its counters, and each arrival restarts the counter's burst.
class BattleStageHeaderLayer : public engine::Layer {
public:
    static constexpr int kTagSilverCoin = BattleHeaderSource::TAG_SILVER_COIN;
    static constexpr int kTagMana = BattleHeaderSource::TAG_MANA;
    static constexpr int kTagTresureBox = BattleHeaderSource::TAG_TRESURE_BOX;
    static constexpr int kTagTime = BattleHeaderSource::TAG_TIME;

    // The header of the stage's "head_ui" set; null when it cannot be made.
    static BattleStageHeaderLayer* create(int set);

    ~BattleStageHeaderLayer() override;

    using engine::Layer::init;
    virtual bool init(int set);
    virtual BattleProgressController* getProgressController() const { return _progressController.get(); }
    // Null in the tutorial.
    virtual BattleActInfoLayer* getActInfoLayer() const { return _actInfoLayer.get(); }

    // Content size and position from the rectangle; unless the tutorial hides the upper interface,
    // the act panel shown only while the quest retry is open, and the stage's totals so far.
    void setup(const engine::Rect& rect);

    // The silver coin, mana and treasure box counters' tags with the stage's totals of them.
    static std::array<std::pair<int, int>, 3> collectedTotals(BattleStageData& stage);

    bool isContainsInList(int tag) const { return _items.count(tag) != 0; }
    // The counter of the tag, or null.
    BattleHeaderItem* getItem(int tag) const;
    // The counter's icon in the node's space, where drops fly; the zero point without the counter,
    // its icon or the node.
    engine::Vec2 getAimPositionAtItem(int tag, engine::Node* node) const;
    // Restarts the burst of the drop type (3 coins, 4 mana, 5 boxes); nothing without one.
    void playDropItemEffect(int dropType);
    // Nothing without the act panel or the data.
    void updateRetryInfoLayer(BattleQuestRetryData* retryData);
    // The act panel's height, 0 without it.
    float getHeightOfRetryInfoLayer() const;
    void releaseEffects();

    // The burst of the drop type, or null.
    BattleDropItemEffect* getDropItemEffect(int dropType) const;

    std::string getDumpClassName() const override { return "BattleStageHeaderLayer"; }

private:
    void initSubLayers(int set);
    void initEffects();

    std::map<int, std::unique_ptr<BattleDropItemEffect>> _effects;
    // Children of this layer, by tag.
    std::map<int, BattleHeaderItem*> _items;
    engine::RefPtr<BattleProgressController> _progressController;
    engine::RefPtr<BattleActInfoLayer> _actInfoLayer;
};
