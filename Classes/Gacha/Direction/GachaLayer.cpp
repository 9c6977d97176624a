/*
 * Drives the door screen of a draw: it binds the layout's nodes, shows flyers and doors from the
 * running scene's GachaData and picks the scene step that follows. Nodes are bound while the
 * layout is read, so the getters can serve them once createFromCcbi returns. Next arms
 * _effectPlaying and runs the effect, and handleCompletion leaves when that effect ends; Skip
 * branches on the draw's unit count. Scene and data are looked up afresh at each step and may be
 * null, so no step keeps a pointer to them.
 */
#include "Gacha/Direction/GachaLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "Gacha/Direction/GachaData.h"
#include "Gacha/Direction/GachaLayerLoader.h"
#include "Gacha/Direction/GachaScene.h"
#include "Maintenance/KeyEventHandleLayer.h"

#include "engine/layout/AnimationManager.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "GachaLayer";

std::string numbered(const char* prefix, int number, const char* suffix)
{
    return prefix + std::to_string(number) + suffix;
}

// The node of number 1 to count in the row; null outside.
template <std::size_t N> engine::Node* nodeOf(const std::array<engine::RefPtr<engine::Node>, N>& row, int number)
{
    // The range test comes before the cast, since number 0 would otherwise turn into a huge index.
    // With N = 5, number 5 reads element 4.
    return number >= 1 && number <= static_cast<int>(N) ? row[static_cast<std::size_t>(number - 1)].get() : nullptr;
}

} // namespace

GachaLayer::~GachaLayer() = default;

GachaLayer* GachaLayer::createFromCcbi()
{
    GachaLayer* layer = readFromCcbi<GachaLayer>(kLayoutFile, kLoaderName, GachaLayerLoader::create());
    if (layer != nullptr) {
        // Runs after the read, because the bindings are filled during it. A layer with missing
        // nodes is still returned: the update methods pass over null nodes.
        layer->logUnboundMembers();
    }
    return layer;
}

void GachaLayer::logUnboundMembers() const
{
    for (int number = 1; number <= kFlyerCount; ++number) {
        if (getFlyerNode(number) == nullptr) {
            engine::Log::warning(kTag, "the layout binds no " + numbered("flyer", number, "Node"));
        }
    }
    for (int rarity = 1; rarity <= kDoorCount; ++rarity) {
        if (getDoorLeftNode(rarity) == nullptr) {
            engine::Log::warning(kTag, "the layout binds no " + numbered("doorRareLeft", rarity, "Node"));
        }
        if (getDoorRightNode(rarity) == nullptr) {
            engine::Log::warning(kTag, "the layout binds no " + numbered("doorRareRight", rarity, "Node"));
        }
    }
}

engine::ControlHandler GachaLayer::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    // Another target gets an empty handler. The handlers below hold a bare this, so they must not
    // outlive the layer.
    if (target != this) {
        return {};
    }
    if (selectorName == "onPressToNext") {
        return [this](engine::Ref* sender, int event) {
            onPressToNext(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    if (selectorName == "onPressToSkip") {
        return [this](engine::Ref* sender, int event) {
            onPressToSkip(sender, static_cast<engine::Control::EventType>(event));
        };
    }
    return {};
}

bool GachaLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // Layout names count from 1 and the arrays from 0: "flyer3Node" lands in _flyerNodes[2]. A
    // name that matches no row falls through to false.
    for (int number = 1; number <= kFlyerCount; ++number) {
        if (memberName == numbered("flyer", number, "Node")) {
            return MemberBinding::bindAs(_flyerNodes[static_cast<std::size_t>(number - 1)], node, kTag, memberName);
        }
    }
    for (int rarity = 1; rarity <= kDoorCount; ++rarity) {
        const auto index = static_cast<std::size_t>(rarity - 1);
        if (memberName == numbered("doorRareLeft", rarity, "Node")) {
            return MemberBinding::bindAs(_doorLeftNodes[index], node, kTag, memberName);
        }
        if (memberName == numbered("doorRareRight", rarity, "Node")) {
            return MemberBinding::bindAs(_doorRightNodes[index], node, kTag, memberName);
        }
    }
    return false;
}

void GachaLayer::keyClick(int)
{
}

GachaData* GachaLayer::runningData()
{
    GachaScene* scene = GachaScene::running();
    return scene != nullptr ? scene->getGachaData() : nullptr;
}

void GachaLayer::onEnter()
{
    BattleResultLayoutLayer::onEnter();
    // A layer that left the stage let go of its timelines' notices; back on it, it hears them again.
    if (getAnimationManager() != nullptr) {
        getAnimationManager()->setDelegate(this);
    }
    const GachaData* data = runningData();
    // Without a running scene or its data the count is 0, which hides the whole row.
    updateFlyerNode(data != nullptr ? data->getBeforeFlyerNum() : 0);
    KWScene* scene = managedScene();
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->addObserver(this);
    }
}

void GachaLayer::onExit()
{
    KWScene* scene = managedScene();
    // Undoes the registration made in onEnter; without it a layer off the stage would stay
    // registered for key clicks.
    if (KeyEventHandleLayer* keys = scene != nullptr ? scene->getHandleLayer() : nullptr) {
        keys->removeObserver(this);
    }
    BattleResultLayoutLayer::onExit();
}

engine::Node* GachaLayer::getFlyerNode(int number) const
{
    return nodeOf(_flyerNodes, number);
}

engine::Node* GachaLayer::getDoorLeftNode(int rarity) const
{
    return nodeOf(_doorLeftNodes, rarity);
}

engine::Node* GachaLayer::getDoorRightNode(int rarity) const
{
    return nodeOf(_doorRightNodes, rarity);
}

void GachaLayer::updateFlyerNode(int count)
{
    for (int number = 1; number <= kFlyerCount; ++number) {
        if (engine::Node* flyer = getFlyerNode(number)) {
            // A count of 3 shows flyers 1 to 3 and hides 4 and 5; a count above 5 shows the full
            // row.
            flyer->setVisible(number <= count);
        }
    }
}

void GachaLayer::updateDoorNode(int rarity)
{
    for (int door = 1; door <= kDoorCount; ++door) {
        for (engine::Node* node : {getDoorLeftNode(door), getDoorRightNode(door)}) {
            if (node != nullptr) {
                // With rarity 3, left 3 and right 3 are shown and the other eight nodes hidden. A
                // half that the layout left unbound is passed over.
                node->setVisible(door == rarity);
            }
        }
    }
}

void GachaLayer::openDoor()
{
    // Cleared before the run so that handleCompletion ignores the end of this timeline, even when
    // Next had armed the flag earlier.
    _effectPlaying = false;
    runTimeline(kOpenSequenceName);
}

bool GachaLayer::isExistSequenceName(const std::string& name) const
{
    return getAnimationManager() != nullptr && getAnimationManager()->getSequenceNamed(name) != nullptr;
}

void GachaLayer::onPressToNext(engine::Ref*, engine::Control::EventType)
{
    const GachaData* data = runningData();
    if (data == nullptr) {
        return;
    }
    // Flyers and doors take their final look before the effect starts. If the timeline does not
    // start, _effectPlaying becomes false and no completion leads on.
    updateFlyerNode(data->getAfterFlyerNum());
    updateDoorNode(data->getDoorRare());
    // Starting the timeline again while it plays starts it over.
    _effectPlaying = runTimeline(data->getEffectName().c_str());
}

void GachaLayer::onPressToSkip(engine::Ref*, engine::Control::EventType)
{
    GachaScene* scene = GachaScene::running();
    const GachaData* data = scene != nullptr ? scene->getGachaData() : nullptr;
    if (data == nullptr) {
        return;
    }
    if (data->getUnitCnt() <= 0) {
        leaveForResult();
        return;
    }
    // One unit, or a draw that skips the list, goes to the cut-in or the first card; two or more
    // units with getIsUnitListSkip() at 0 go to the list below. So 10 units with the value 1 take
    // this branch, and with 0 they do not.
    if (data->getUnitCnt() < 2 || data->getIsUnitListSkip() != 0) {
        // The cut-in needs a second effect id above 0 and no opened layer yet. The doors are not
        // removed on this path, as the opening that follows the cut-in plays above them.
        if (data->getEffectId2() > 0 && !scene->isOpenedLayer()) {
            scene->nextDirectionLayer();
            return;
        }
        leaveForResult();
        return;
    }
    // After the removal only the local scene pointer is used, no member of this layer.
    removeFromParent();
    scene->nextUnitListLayer();
}

void GachaLayer::handleCompletion(const std::string& name, engine::Node*)
{
    // With the effect named "end", the opening's "end" would otherwise bring a second first card.
    const GachaData* data = runningData();
    if (data == nullptr || !_effectPlaying || name != data->getEffectName()) {
        return;
    }
    // Reset before leaving, so a repeated notice of the same end does not bring a second result.
    _effectPlaying = false;
    leaveForResult();
}

void GachaLayer::leaveForResult()
{
    GachaScene* scene = GachaScene::running();
    // Checked before the removal: without a running scene the doors stay in place.
    if (scene == nullptr) {
        return;
    }
    // The scene's reference keeps this layer alive through its own removal.
    engine::RefPtr<engine::Node> keep(this);
    removeFromParent();
    scene->nextResultLayer();
}
