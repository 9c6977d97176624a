/*
 * Passes on a collection changer's report only when the changer is the test type.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChangerObserver.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChanger.h"

void QOXTestMotionPlayerMotionChangerObserver::selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer,
                                                                       int motionId)
{
    if (auto* test = dynamic_cast<QOXTestMotionPlayerMotionChanger*>(changer)) {
        // The static type of test picks the public overload, so this does not recurse.
        selectedMotionAtChanger(test, motionId);
    }
}
