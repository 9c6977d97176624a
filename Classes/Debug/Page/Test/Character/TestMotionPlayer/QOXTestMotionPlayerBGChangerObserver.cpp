/*
 * Routes a report made through the collection's interface to the test overload, chosen by the
 * changer's runtime type.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChangerObserver.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChanger.h"

void QOXTestMotionPlayerBGChangerObserver::selectedColorAtChanger(QOXMotionPlayerBGChanger* changer)
{
    if (auto* test = dynamic_cast<QOXTestMotionPlayerBGChanger*>(changer)) {
        // The type of the argument selects the public overload; passing the original pointer would
        // call this method again without end.
        selectedColorAtChanger(test);
    }
}
