/*
 * Builds the combined panel from its layout, finds the background changer embedded in it and
 * passes an observer to each half. The layout is read first and initAtLoaded runs on the result,
 * because the children it searches exist only after the read. setObservers goes through the
 * pointer found in that search, so it has to come after it.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerControllerAllInOne.h"

#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColor.h"
#include "Collection/MotionPlayer/QOXMotionPlayerBGLayerColorLoader.h"
#include "Collection/MotionPlayer/QOXMotionPlayerControllerAllInOneLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXMotionPlayerControllerAllInOne* QOXMotionPlayerControllerAllInOne::createFromCcbi()
{
    // The loaders of the classes inside the file are registered for this read only.
    auto* layer = QOXDialogParts::readLayoutAs<QOXMotionPlayerControllerAllInOne>(
        kLayoutFile, kLoaderName, QOXMotionPlayerControllerAllInOneLoader::create(), false,
        {{QOXMotionPlayerBGChanger::kLoaderName, QOXMotionPlayerBGChangerLoader::create()},
         {QOXMotionPlayerBGLayerColor::kLoaderName, QOXMotionPlayerBGLayerColorLoader::create()}});
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

bool QOXMotionPlayerControllerAllInOne::init()
{
    return QOXMotionPlayerMotionChanger::init();
}

void QOXMotionPlayerControllerAllInOne::initAtLoaded()
{
    QOXMotionPlayerMotionChanger::initAtLoaded();
    _bgChanger = nullptr;
    // The search does not stop at a match, so of two changers among the direct children the later
    // one is kept. One nested deeper is not found.
    for (engine::Node* child : getChildren()) {
        if (auto* changer = dynamic_cast<QOXMotionPlayerBGChanger*>(child)) {
            _bgChanger = changer;
        }
    }
    // Read inside this layout, the changer never listed its swatches; without the list a tap on
    // a swatch would pick nothing.
    if (_bgChanger != nullptr) {
        _bgChanger->initColors();
    }
}

void QOXMotionPlayerControllerAllInOne::setObservers(QOXMotionPlayerMotionChangerObserver* motionObserver,
                                                     QOXMotionPlayerBGChangerObserver* colorObserver)
{
    setObserver(motionObserver);
    // Without an embedded changer the motion buttons still report; the colour observer is then
    // simply not stored.
    if (_bgChanger != nullptr) {
        _bgChanger->setObserver(colorObserver);
    }
}
