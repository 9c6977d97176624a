/*
 * Turns a tap on one of the layout's colour swatches into a call to the observer. Once the layout
 * is read, the swatches are gathered from their groups into one flat list, which the touch
 * handlers search. The start of a touch finds the swatch and stores its colour; the end decides
 * whether it was a tap and reports it. The observer gets only the changer and reads the colour
 * back from it.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"

#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColorLoader.h"
#include "QOX/Common/QOXDialogParts.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"

QOXMotionPlayerBGChanger::~QOXMotionPlayerBGChanger()
{
    _observer = nullptr;
}

QOXMotionPlayerBGChanger* QOXMotionPlayerBGChanger::createFromCcbi()
{
    // The loaders of the classes inside the file are registered for this read only.
    auto* layer = QOXDialogParts::readLayoutAs<QOXMotionPlayerBGChanger>(
        kLayoutFile, kLoaderName, QOXMotionPlayerBGChangerLoader::create(), false,
        {{QOXMotionPlayerBGLayerColor::kLoaderName, QOXMotionPlayerBGLayerColorLoader::create()}});
    if (layer != nullptr) {
        // The swatches are children made by the layout read, so they can be listed only now, not
        // in init.
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMotionPlayerBGChanger::init()
{
    if (!CCBCustomLayer::init()) {
        return false;
    }
    _touchUtils = TouchUtils::create();
    if (!_touchUtils) {
        return false;
    }
    _touchUtils->setValidMoveDistanceAsTap(kTapTolerance);
    return true;
}

void QOXMotionPlayerBGChanger::initAtLoaded()
{
    initColors();
}

void QOXMotionPlayerBGChanger::initColors()
{
    // Dropped first, so a container without children leaves null instead of an old list;
    // onTouchBegan then refuses every touch.
    _colors.reset();
    engine::Node* container = getChildByTag(kContainerTag);
    if (container == nullptr) {
        container = this;
    }
    if (container->getChildrenCount() == 0) {
        return;
    }
    _colors = engine::Array::create();
    for (engine::Node* group : container->getChildren()) {
        // Other children may share the container: one tagged 99 is passed over, one tagged 100 is
        // taken as a group.
        if (group->getTag() < kFirstGroupTag) {
            continue;
        }
        for (engine::Node* swatch : group->getChildren()) {
            // Any child of a group goes in, whatever its class; onTouchBegan skips those that are
            // no swatch.
            _colors->addObject(swatch);
        }
    }
}

void QOXMotionPlayerBGChanger::onEnter()
{
    // The plain node's enter: the changer registers its own listener rather than the layer's.
    engine::Node::onEnter();
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    if (dispatcher == nullptr || listener == nullptr) {
        return;
    }
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXMotionPlayerBGChanger::onExit()
{
    CCBCustomLayer::onExit();
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) {
        // Each onEnter adds a new listener; removing it here keeps a second entry from stacking
        // another.
        dispatcher->removeEventListenersForTarget(this);
    }
}

bool QOXMotionPlayerBGChanger::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    if (!_colors) {
        return false;
    }
    for (engine::Ref* entry : *_colors) {
        auto* swatch = dynamic_cast<QOXMotionPlayerBGLayerColor*>(entry);
        if (swatch == nullptr || !swatch->isContainsTouchPoint(touch)) {
            continue;
        }
        // Stored before the touch is known to be a tap, so the selected colour can change without
        // the observer being called.
        _selectedColor = swatch->getColor();
        if (_touchUtils) {
            _touchUtils->beganSingleTouch(touch, event);
        }
        // Claiming the touch is what brings its end to onTouchEnded. The first hit in list order
        // wins where swatches overlap.
        return true;
    }
    return false;
}

void QOXMotionPlayerBGChanger::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!_touchUtils) {
        return;
    }
    _touchUtils->endedSingleTouch(touch, event);
    if (_touchUtils->isTapped(touch) && _observer != nullptr) {
        _observer->selectedColorAtChanger(this);
    }
}
