/*
 * Builds the panel from the collection's layout and gives the observer kept by the base class a
 * test-typed setter and getter.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChangerLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXTestMotionPlayerConfigChanger* QOXTestMotionPlayerConfigChanger::createFromCcbi()
{
    // The collection's file names the collection's class; its loader name makes the test one.
    auto* layer = QOXDialogParts::readLayoutAs<QOXTestMotionPlayerConfigChanger>(
        kLayoutFile, kLoaderName, QOXTestMotionPlayerConfigChangerLoader::create(), false);
    if (layer != nullptr) {
        layer->initAtLoaded();
    }
    return layer;
}

QOXTestMotionPlayerConfigChangerObserver* QOXTestMotionPlayerConfigChanger::getObserver() const
{
    // The base is named explicitly because getObserver is overridden here; a plain call would come
    // back to this function. The cast turns null into null, so an unset observer needs no check.
    return dynamic_cast<QOXTestMotionPlayerConfigChangerObserver*>(QOXMotionPlayerConfigChanger::getObserver());
}

void QOXTestMotionPlayerConfigChanger::setObserver(QOXTestMotionPlayerConfigChangerObserver* observer)
{
    QOXMotionPlayerConfigChanger::setObserver(observer);
}
