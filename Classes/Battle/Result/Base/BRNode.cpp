/*
 * Builds the node for one gained item, dresses it when it enters the scene and steers its
 * timelines. createForItem picks a class by kind, and reading the layout stores the item and makes
 * the node the delegate of its animation manager. The marks and picture depend on that item, so it
 * has to be set before onEnter. From then on "change" drives everything: its keyframe calls
 * onNextOpen, and its completion starts "after", or "end" when a needed pop-up could not be
 * opened. waitsForDetail is the one rule both of these steps consult.
 */
#include "Battle/Result/Base/BRNode.h"

#include "Battle/Result/Base/BRDetailLayer.h"
#include "Battle/Result/Base/BREquipNode.h"
#include "Battle/Result/Base/BRMateNode.h"
#include "Battle/Result/Base/BRRecipeNode.h"
#include "Battle/Result/Base/BRUnitNode.h"
#include "Battle/Result/Base/BattleResultItemsPageLayer.h"
#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Battle/Result/Base/BattleResultMember.h"
#include "Battle/Result/Base/BattleResultPicture.h"
#include "Resource/ResourcesManager.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kTag = "BRNode";

// Accepts null, because a layout may lack the mark. Nothing here raises the opacity again, so a
// mark once hidden stays hidden even if the item data changes later.
void hideMark(engine::Sprite* mark)
{
    if (mark != nullptr) {
        mark->setOpacity(0);
    }
}

} // namespace

BRNode* BRNode::createForItem(const BattleResultData::getItemData& item)
{
    // A new kind needs its own case here, and an entry in waitsForDetail if it also has a pop-up.
    switch (item.kind) {
    case BattleResultData::KIND_UNIT:
        return BRUnitNode::createFromCcbiWithItemData(item);
    case BattleResultData::KIND_MATERIAL:
        return BRMateNode::createFromCcbiWithItemData(item);
    case BattleResultData::KIND_EQUIPMENT:
        return BREquipNode::createFromCcbiWithItemData(item);
    case BattleResultData::KIND_RECIPE:
        return BRRecipeNode::createFromCcbiWithItemData(item);
    default:
        engine::Log::warning(kTag, "no node for an item of kind " + std::to_string(item.kind));
        return nullptr;
    }
}

BRNode::~BRNode()
{
    // onExit does the same, but a node that was read and never entered the scene gets no onExit.
    // The comparison leaves alone a delegate that someone else has set since.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    // Releases what onAssignMember bound. The loop runs over the members' addresses so that
    // release receives the member itself and not a copy.
    for (engine::Sprite** sprite : {&_beforeSprite, &_afterSprite, &_newSprite, &_sellSprite}) {
        BattleResultMember::release(*sprite);
    }
}

bool BRNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Pairs each layout name with the address of its member, so one loop can bind them all. A
    // sprite added here must also join the release list in the destructor.
    const std::pair<const char*, engine::Sprite**> members[] = {
        {"beforeSprite", &_beforeSprite},
        {"afterSprite", &_afterSprite},
        {"newSprite", &_newSprite},
        {"sellSprite", &_sellSprite},
    };
    for (const auto& [name, member] : members) {
        if (memberName == name) {
            return BattleResultMember::bind(*member, node, memberName);
        }
    }
    return false;
}

engine::MenuItemHandler BRNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler BRNode::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::CallFuncHandler BRNode::onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName)
{
    // Both the target and the name must match; otherwise the handler returned is empty. The
    // handler holds a bare pointer to this node and does not keep it alive.
    if (target != this || selectorName != "onNextOpen") {
        return {};
    }
    // Through the virtual call, so the kind's own rule decides.
    return [this](engine::Node* node) { onNextOpen(node); };
}

void BRNode::completedAnimationSequenceNamed(const char* name)
{
    // The short form carries no node, so this one is filled in; the "node == this" test in the
    // other form then recognises the timeline as its own.
    completedAnimationSequenceNamed(name, this);
}

void BRNode::completedAnimationSequenceNamed(const char* name, engine::Node* node)
{
    // The ancestor that hears the notice may remove this node, so a reference is held until the
    // call is over.
    engine::RefPtr<engine::Node> keep(this);
    // Completions of other nodes can arrive here too, and their "change" must not advance this
    // one. The null test comes before the string is built, since a string cannot be made from
    // null.
    if (node == this && name != nullptr && std::string(name) == "change") {
        // Without its pop-up a new item closes at once, so that its "end" still lets the page go on.
        if (waitsForDetail() && !openDetail()) {
            runAnimationsForClose();
        } else {
            runAnimationsForAfter();
        }
    }
    // Every notice goes up, not just "change", and only after the follow-up timeline has been
    // started.
    passToAncestor(this, name, node);
}

void BRNode::onNextOpen(engine::Node* node)
{
    if (waitsForDetail()) {
        return;
    }
    // Searches by type up to the nearest page, so the number of nodes between does not matter;
    // openDetail, in contrast, counts levels. With no page above, nothing happens.
    for (engine::Node* up = getParent(); up != nullptr; up = up->getParent()) {
        if (auto* page = dynamic_cast<BattleResultItemsPageLayer*>(up)) {
            page->onNextOpen(node);
            return;
        }
    }
}

void BRNode::runAnimationsForOpen()
{
    // The end of this timeline is what completedAnimationSequenceNamed waits for.
    runTimeline("change");
}

void BRNode::runAnimationsForAfter()
{
    runTimeline("after");
}

void BRNode::runAnimationsForClose()
{
    runTimeline("end");
}

void BRNode::onEnter()
{
    engine::Node::onEnter();
    if (!_item.isNew) {
        hideMark(_newSprite);
    }
    // The mark survives only when both conditions hold: a sold unit keeps it, while an equipment
    // flagged as sold and an unsold unit lose it.
    if (_item.kind != BattleResultData::KIND_UNIT || !_item.isSell) {
        hideMark(_sellSprite);
    }
    showPicture();
}

void BRNode::onExit()
{
    // A timeline that ends after the node has left the scene must no longer reach it.
    if (_animationManager != nullptr && _animationManager->getDelegate() == this) {
        _animationManager->setDelegate(nullptr);
    }
    engine::Node::onExit();
}

BRDetailLayer* BRNode::createDetailLayer(const BattleResultData&) const
{
    return nullptr;
}

bool BRNode::showItemPicture(const char* folder)
{
    // For the folder "recipe" and the id 12 this gives "phtml/sp/image/recipe/ss/12.png".
    const std::string file = std::string("phtml/sp/image/") + folder + "/ss/" + std::to_string(_item.id) + ".png";
    return BattleResultPicture::setPicture(_afterSprite, file);
}

engine::Node* BRNode::readLayoutRoot(const char* file, const char* loaderName, engine::NodeLoader* loader)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // Without a resource manager the root is null, which readFromCcbi handles just like an
    // unreadable file.
    return resources != nullptr ? resources->loadCcbi(file, loaderName, loader) : nullptr;
}

void BRNode::logUnreadable(const char* file)
{
    engine::Log::warning(kTag, std::string("createFromCcbi: no node from ") + (file ? file : ""));
}

void BRNode::keepAnimationManager()
{
    // Done after the layout is read, when the node can be asked for its manager. If there is none,
    // runTimeline only logs.
    _animationManager = engine::AnimationManager::getFromNode(this);
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(this);
    }
}

bool BRNode::waitsForDetail() const
{
    // onNextOpen and the completion handler both ask this, so a node that holds back at the
    // keyframe is the same one that tries its pop-up later. A new recipe gives false and lets the
    // page go on at the keyframe.
    return _item.isNew && (_item.kind == BattleResultData::KIND_UNIT || _item.kind == BattleResultData::KIND_EQUIPMENT);
}

bool BRNode::openDetail()
{
    // At most one pop-up per node: an earlier one leaves the scene before another is made.
    if (_detailLayer != nullptr) {
        _detailLayer->removeFromParent();
        _detailLayer = nullptr;
    }
    const BattleResultData* data = BattleResultLayoutLayer::runningResultData();
    engine::Node* parent = getParent();
    // Starts at the parent and climbs two more levels, which gives the third ancestor. In a
    // shallower tree it ends at null and the pop-up is refused below.
    for (int up = 0; up < 2 && parent != nullptr; ++up) {
        parent = parent->getParent();
    }
    if (data == nullptr || parent == nullptr) {
        engine::Log::warning(kTag, "no result or no place for the detail pop-up");
        return false;
    }
    BRDetailLayer* detail = createDetailLayer(*data);
    if (detail == nullptr) {
        return false;
    }
    _detailLayer = detail;
    parent->addChild(detail);
    return true;
}

void BRNode::runTimeline(const char* name)
{
    // Asking for the sequence first turns a layout without that timeline into a log line. Nothing
    // plays then, so this call leads to no completion.
    if (_animationManager == nullptr || _animationManager->getSequenceNamed(name) == nullptr) {
        engine::Log::warning(kTag, std::string("no timeline \"") + name + "\" to play");
        return;
    }
    _animationManager->runAnimationsForSequenceNamed(name);
}
