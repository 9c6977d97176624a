/*
 * Forwards loop, speed and direction reports from the collection's changer type to the test
 * overloads, dropping a changer that is null or of another class.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChangerObserver.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChanger.h"

void QOXTestMotionPlayerConfigChangerObserver::changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer)
{
    if (auto* test = dynamic_cast<QOXTestMotionPlayerConfigChanger*>(changer)) {
        // The overload is chosen by the pointer's static type, so passing changer instead of test
        // would call this same function again.
        changedLoopModeAtChanger(test);
    }
}

void QOXTestMotionPlayerConfigChangerObserver::changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer)
{
    if (auto* test = dynamic_cast<QOXTestMotionPlayerConfigChanger*>(changer)) {
        changedSpeedAtChanger(test);
    }
}

void QOXTestMotionPlayerConfigChangerObserver::changedDirectionAtChanger(QOXMotionPlayerConfigChanger* changer)
{
    if (auto* test = dynamic_cast<QOXTestMotionPlayerConfigChanger*>(changer)) {
        changedDirectionAtChanger(test);
    }
}
