/*
 * Builds the changer from the collection's layout by registering test loaders under the
 * collection's loader names, then narrows the observer to the test type on reading, while the base
 * class keeps the pointer.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChangerLoader.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGLayerColorLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXTestMotionPlayerBGChanger* QOXTestMotionPlayerBGChanger::createFromCcbi()
{
    // The collection's file names the collection's class; its loader name makes the test one.
    auto* layer = QOXDialogParts::readLayoutAs<QOXTestMotionPlayerBGChanger>(
        kLayoutFile, kLoaderName, QOXTestMotionPlayerBGChangerLoader::create(), false,
        {{QOXMotionPlayerBGLayerColor::kLoaderName, QOXTestMotionPlayerBGLayerColorLoader::create()}});
    // Runs once the layout has been read; a failed read passes straight through as null.
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

QOXTestMotionPlayerBGChangerObserver* QOXTestMotionPlayerBGChanger::getObserver() const
{
    // The base stores its own observer type, so the cast decides at run time.
    return dynamic_cast<QOXTestMotionPlayerBGChangerObserver*>(QOXMotionPlayerBGChanger::getObserver());
}

void QOXTestMotionPlayerBGChanger::setObserver(QOXTestMotionPlayerBGChangerObserver* observer)
{
    QOXMotionPlayerBGChanger::setObserver(observer);
}
