/*
 * Wraps the normal battle layer for the tutorial and carries the information overlay as a child.
 * It stays hidden from initialisation until the battle starts, when the base set-up runs first and
 * the tutorial's adjustments to the stage follow. Back-key presses are passed to the overlay, and
 * the drag controller is switched here on the overlay's request.
 */
#include "Battle/Tutorial/BattleTutoLayer.h"

#include "Battle/PartyStatus/BattleProgressController.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Battle/Stage/BattleStageLayer.h"
#include "Battle/Stage/DragControllerLayer.h"
#include "Battle/Stage/DragItem.h"
#include "Battle/System.h"
#include "Battle/Tutorial/BattleTutoInfoLayer.h"
#include "Battle/Tutorial/BattleTutoLayerLoader.h"
#include "Core/Layout/LayoutFileReader.h"
#include "Maintenance/KeyEventHandleLayer.h"

namespace {

constexpr const char* kTag = "BattleTutoLayer";

} // namespace

BattleTutoLayer* BattleTutoLayer::createFromCcbi()
{
    auto* layer = LayoutFileReader::readAs<BattleTutoLayer>(kLayoutFile, kLoaderName, BattleTutoLayerLoader::create(),
                                                            kTag, "createFromCcbi: no tutorial layer from ");
    if (layer == nullptr) {
        return nullptr;
    }
    // An overlay that cannot be read does not fail the layer: it is returned without one, and
    // keyClick() checks for that.
    layer->_tutoInfoLayer = BattleTutoInfoLayer::createFromCcbi();
    if (layer->_tutoInfoLayer) {
        layer->addChild(layer->_tutoInfoLayer.get());
    }
    return layer;
}

void BattleTutoLayer::setupForInit()
{
    BattleLayer::setupForInit();
    setVisible(false);
}

void BattleTutoLayer::setupForBattleStart()
{
    setVisible(true);
    BattleLayer::setupForBattleStart();
    BattleStageLayer* stage = getStageLayer();
    if (BattleCharacterLayer* view = stage ? stage->getCharacterLayerByNo(kRaisedViewNumber) : nullptr) {
        engine::Vec2 home = view->getDefaultPosition();
        home.y += kRaisedViewOffset;
        view->setDefaultPosition(home);
    }
    // Besides hiding the controller, this registers the drag items' own touches, so the battle
    // starts with normal dragging.
    setDragControllerVisible(false);
    Battle::System* system = Battle::System::sharedSystem();
    // A missing system counts as the upper UI being shown, so the progress buttons are still set
    // up in that case.
    if (system != nullptr && system->isTutorialHideUpperUI()) {
        return;
    }
    if (BattleProgressController* progress = stage ? stage->getProgressController() : nullptr) {
        progress->setupTutorial(kProgressButtonsZOrder);
    }
}

void BattleTutoLayer::setDragControllerVisible(bool visible)
{
    DragControllerLayer* drag = getDragControllerLayer();
    if (drag == nullptr) {
        return;
    }
    // While the controller shows, the overlay's hand drives it and the items' own touches would
    // fight it; hidden, the items take their touches again.
    if (visible) {
        drag->deleteTouchEventOfDragItemList();
    } else {
        drag->reregisterTouchEventOfDragItemList();
    }
    drag->setVisible(visible);
}

void BattleTutoLayer::keyClick(int key)
{
    if (key == KEY_BACK && _tutoInfoLayer) {
        _tutoInfoLayer->keyClick(key);
    }
    // The base class receives every key, including a back key the overlay has just handled.
    BattleLayer::keyClick(key);
}
