#pragma once

#include "Battle/Result/Base/BattleResultItemsPageLayer.h"

#include "engine/ui/Control.h"

#include <string>

namespace engine {
class Node;
class Ref;
} // namespace engine

// The page of the equipment and recipes gained, revealed one node after another (equipment first;
// a new equipment shows its detail pop-up before the next opens). Its button, or the auto cycle
// once "wait" has played, plays "end".
class BREquipAndRecipeLayer : public BattleResultItemsPageLayer {
public:
    static constexpr const char* kLoaderName = "BREquipAndRecipeLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BREquipAndRecipeLayer.ccbi";

    ENGINE_CREATE_FUNC(BREquipAndRecipeLayer)

    ~BREquipAndRecipeLayer() override;

    // The page read from its layout; null (with a log line) when the file cannot be read.
    static BREquipAndRecipeLayer* createFromCcbi();

    // "onPressButtonToEquipAndRecipe".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "brEquipNode" and "brRecipeNode", the containers of the nodes.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Puts a node for every equipment and recipe of the running result in its container.
    void onEnter() override;

    // The decide sound, then "taskEnd" (once).
    void onPressButtonToEquipAndRecipe(engine::Ref* sender, engine::Control::EventType event);

    engine::Node* getEquipContainer() const { return _brEquipNode; }
    engine::Node* getRecipeContainer() const { return _brRecipeNode; }

private:
    engine::Node* _brEquipNode = nullptr;
    engine::Node* _brRecipeNode = nullptr;
};
