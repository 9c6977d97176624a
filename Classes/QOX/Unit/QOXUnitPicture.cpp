/*
 * Shows one unit picture, centred over black, until the player taps. Creation only stores the
 * picture id; the file is read on the first onEnter, which fills the layer and then registers a
 * touch listener. The listener feeds a tap detector and closes the viewer when a touch ends as a
 * tap. The contents are built once, while the listener is made on each enter and dropped on exit.
 */
#include "QOX/Unit/QOXUnitPicture.h"

#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Color.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <cstdio>
#include <new>

namespace {

constexpr const char* kTag = "QOXUnitPicture";

} // namespace

QOXUnitPicture* QOXUnitPicture::create(int pictureId)
{
    return engine::finishCreate(new (std::nothrow) QOXUnitPicture(),
                                [pictureId](QOXUnitPicture* picture) { return picture->initWithPictureId(pictureId); });
}

std::string QOXUnitPicture::getFilePath(int pictureId)
{
    // The fixed text takes 30 characters and an int at most 11, so with the closing zero a path
    // needs at most 42 of the 64 bytes.
    char path[64];
    std::snprintf(path, sizeof path, "phtml/sp/image/char/colle/%d.png", pictureId);
    return path;
}

QOXUnitPicture::~QOXUnitPicture() = default;

bool QOXUnitPicture::initWithPictureId(int pictureId)
{
    if (!engine::Layer::init()) {
        return false;
    }
    _pictureId = pictureId;
    return true;
}

void QOXUnitPicture::onEnter()
{
    engine::Layer::onEnter();
    buildContents();
    registerTouches();
}

void QOXUnitPicture::onExit()
{
    engine::Layer::onExit();
    getEventDispatcher()->removeEventListenersForTarget(this);
}

void QOXUnitPicture::buildContents()
{
    // A viewer moved to another parent enters again; it keeps the one picture it made.
    if (_contentsBuilt) {
        return;
    }
    // Set before the file is tried, so a picture that failed to load is not tried again on the
    // next enter.
    _contentsBuilt = true;
    const engine::Size& size = getContentSize();
    // Added before the picture, so that it is drawn beneath it.
    if (engine::LayerColor* black = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), size.width, size.height)) {
        addChild(black);
    }
    const std::string file = getFilePath(_pictureId);
    engine::Sprite* picture = engine::Sprite::create(file);
    if (picture == nullptr) {
        engine::Log::warning(kTag, "no picture " + file + "; the viewer shows black and still closes on a tap");
        return;
    }
    picture->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(picture);
    // The sprite keeps its texture; the cache must not keep a full-screen picture after it closes.
    engine::TextureCache::getInstance()->removeTexture(picture->getTexture());
}

void QOXUnitPicture::registerTouches()
{
    // The tap detector is kept from one enter to the next; the listener is made anew, since onExit
    // removes it.
    if (!_touchUtils) {
        _touchUtils = TouchUtils::create();
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (listener == nullptr || !_touchUtils) {
        return;
    }
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        _touchUtils->beganSingleTouch(touch, event);
        // Claiming the touch is what brings its later moves and its end here; with swallowing on,
        // listeners behind the viewer do not get it.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) {
        _touchUtils->movedSingleTouch(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        // The end is recorded first, so that isTapped judges the finished touch.
        _touchUtils->endedSingleTouch(touch, event);
        if (_touchUtils->isTapped(touch)) {
            close();
        }
    };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) {
        _touchUtils->canceledSingleTouch(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void QOXUnitPicture::close()
{
    // Leaving the parent may free the viewer while its listener still runs.
    engine::RefPtr<QOXUnitPicture> keep(this);
    QOXPageLayer::playSECancel();
    removeFromParent();
}
