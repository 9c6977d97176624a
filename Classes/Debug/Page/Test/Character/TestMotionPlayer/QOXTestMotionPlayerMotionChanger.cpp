/*
 * Makes the motion panel from the collection's layout file and narrows the inherited observer to
 * the test type. The observer itself is held by the base class, so this class adds no state.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChangerLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXTestMotionPlayerMotionChanger* QOXTestMotionPlayerMotionChanger::createFromCcbi()
{
    // The collection's file names the collection's class; its loader name makes the test one.
    auto* layer = QOXDialogParts::readLayoutAs<QOXTestMotionPlayerMotionChanger>(
        kLayoutFile, kLoaderName, QOXTestMotionPlayerMotionChangerLoader::create(), false);
    if (layer != nullptr) {
        // Runs only for a panel that was really read; a failed read goes back to the caller as
        // null.
        layer->initAtLoaded();
    }
    return layer;
}

QOXTestMotionPlayerMotionChangerObserver* QOXTestMotionPlayerMotionChanger::getObserver() const
{
    return dynamic_cast<QOXTestMotionPlayerMotionChangerObserver*>(QOXMotionPlayerMotionChanger::getObserver());
}

void QOXTestMotionPlayerMotionChanger::setObserver(QOXTestMotionPlayerMotionChangerObserver* observer)
{
    QOXMotionPlayerMotionChanger::setObserver(observer);
}
