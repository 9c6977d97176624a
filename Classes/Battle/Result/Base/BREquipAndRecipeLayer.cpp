/*
 * Connects the equipment and recipe page to its layout. Reading the file binds two container nodes
 * and the button, and on entering, the base page fills the containers from the battle result. The
 * binding has to be complete by then, since onEnter passes both containers on.
 */
#include "Battle/Result/Base/BREquipAndRecipeLayer.h"

#include "Battle/Result/Base/BREquipAndRecipeLayerLoader.h"
#include "Battle/Result/Base/BattleResultData.h"

BREquipAndRecipeLayer* BREquipAndRecipeLayer::createFromCcbi()
{
    return readFromCcbi<BREquipAndRecipeLayer>(kLayoutFile, kLoaderName, BREquipAndRecipeLayerLoader::create());
}

BREquipAndRecipeLayer::~BREquipAndRecipeLayer()
{
    // The members are raw pointers, so a container added to onAssignMember needs its own release
    // here.
    releaseMember(_brEquipNode);
    releaseMember(_brRecipeNode);
}

engine::ControlHandler BREquipAndRecipeLayer::onResolveControlSelector(engine::Ref* target,
                                                                       const std::string& selectorName)
{
    if (target != this || selectorName != "onPressButtonToEquipAndRecipe") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        onPressButtonToEquipAndRecipe(sender, static_cast<engine::Control::EventType>(event));
    };
}

bool BREquipAndRecipeLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "brEquipNode") {
        return bindMember(_brEquipNode, node);
    }
    if (memberName == "brRecipeNode") {
        return bindMember(_brRecipeNode, node);
    }
    return false;
}

void BREquipAndRecipeLayer::onEnter()
{
    BattleResultItemsPageLayer::onEnter();
    // Each container is followed by the kind of item it receives; equipment comes first, in line
    // with the order of the reveal.
    buildItems(_brEquipNode, BattleResultData::KIND_EQUIPMENT, _brRecipeNode, BattleResultData::KIND_RECIPE);
}

void BREquipAndRecipeLayer::onPressButtonToEquipAndRecipe(engine::Ref*, engine::Control::EventType)
{
    pressEndButton();
}
