#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerControllerAllInOne.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChangerLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGLayerColorLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerControllerAllInOneLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXTestMotionPlayerControllerAllInOne* QOXTestMotionPlayerControllerAllInOne::createFromCcbi()
{
    // The classes the collection's file names are made as the test ones, for this read only.
    auto* layer = QOXDialogParts::readLayoutAs<QOXTestMotionPlayerControllerAllInOne>(
        kLayoutFile, kLayoutClassName, QOXTestMotionPlayerControllerAllInOneLoader::create(), false,
        {{QOXMotionPlayerBGChanger::kLoaderName, QOXTestMotionPlayerBGChangerLoader::create()},
         {QOXMotionPlayerBGLayerColor::kLoaderName, QOXTestMotionPlayerBGLayerColorLoader::create()}});
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

void QOXTestMotionPlayerControllerAllInOne::initAtLoaded()
{
    _bgChanger = nullptr;
    for (engine::Node* child : getChildren()) {
        if (auto* changer = dynamic_cast<QOXTestMotionPlayerBGChanger*>(child)) {
            _bgChanger = changer;
        }
    }
    // Read inside this layout, the changer never listed its swatches; without the list a tap on
    // a swatch would pick nothing.
    if (_bgChanger != nullptr) {
        _bgChanger->initColors();
    }
}

void QOXTestMotionPlayerControllerAllInOne::onEnter()
{
    CCBCustomLayer::onEnter();
}

void QOXTestMotionPlayerControllerAllInOne::setObservers(QOXTestMotionPlayerAllMotionChangerObserver* motionObserver,
                                                         QOXTestMotionPlayerBGChangerObserver* colorObserver)
{
    setObserver(motionObserver);
    if (_bgChanger != nullptr) {
        _bgChanger->setObserver(colorObserver);
    }
}
