/*
 * Reads the help panel from its layout and, on entering, runs the plain node's steps instead of
 * those of its own base class.
 */
#include "Collection/MotionPlayer/QOXMotionPlayerHelp.h"

#include "Collection/MotionPlayer/QOXMotionPlayerHelpLoader.h"
#include "QOX/Common/QOXDialogParts.h"

QOXMotionPlayerHelp* QOXMotionPlayerHelp::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXMotionPlayerHelp>(kLayoutFile, kLoaderName,
                                                             QOXMotionPlayerHelpLoader::create(), false);
}

void QOXMotionPlayerHelp::onEnter()
{
    engine::Node::onEnter();
}
