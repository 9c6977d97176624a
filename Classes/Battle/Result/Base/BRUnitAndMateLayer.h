#pragma once

#include "Battle/Result/Base/BattleResultData.h"
#include "Battle/Result/Base/BattleResultItemsPageLayer.h"

#include "engine/ui/Control.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Ref;
} // namespace engine

// The page of the units and material units gained, revealed one node after another (units first; a
// new unit shows its detail pop-up before the next opens). Between the last unit and the first
// mate it shows the coins paid for units sold at once, and once all are open the player's
// holdings spread across their container. Its button, or the auto cycle once "wait" has played,
// plays "end".
class BRUnitAndMateLayer : public BattleResultItemsPageLayer {
public:
    static constexpr const char* kLoaderName = "BRUnitAndMateLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRUnitAndMateLayer.ccbi";

    ENGINE_CREATE_FUNC(BRUnitAndMateLayer)

    ~BRUnitAndMateLayer() override;

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BRUnitAndMateLayer* createFromCcbi();

    // "onPressButtonToUnitAndMate".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "brUnitNode", "brMateNode", "brCoinNode", "brPossessionNode", "getCoinSellValue", "possessionTitle".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Puts a node for every unit and mate of the running result in its container, and the
    // holdings lines (hidden until "taskWait").
    void onEnter() override;

    // Replaces the holdings lines: hidden, spread evenly across the container's width at half its
    // height.
    void setupPossessionNode(const std::vector<BattleResultData::possessionData>& list);

    // Plays "wait", shows the holdings when there are any, and arms "taskEnd".
    void taskWait() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToUnitAndMate(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getUnitContainer() const { return _brUnitNode; }
    engine::Node* getMateContainer() const { return _brMateNode; }
    engine::Node* getCoinNode() const { return _brCoinNode; }
    engine::Node* getPossessionContainer() const { return _brPossessionNode; }
    engine::Label* getCoinSellValueLabel() const { return _getCoinSellValue; }
    engine::Label* getPossessionTitle() const { return _possessionTitle; }

protected:
    // The sold units' coins show once, when the cursor has passed the units.
    void beforeOpening(int cursor) override;

private:
    engine::Node* _brUnitNode = nullptr;
    engine::Node* _brMateNode = nullptr;
    engine::Node* _brCoinNode = nullptr;
    engine::Node* _brPossessionNode = nullptr;
    engine::Label* _getCoinSellValue = nullptr;
    engine::Label* _possessionTitle = nullptr;
};
