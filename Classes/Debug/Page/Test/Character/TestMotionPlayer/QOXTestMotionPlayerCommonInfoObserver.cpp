/*
 * Passes reports that arrive through the collection's observer interface on to the overloads that
 * take the test bar. A cast checks the bar's real type first; when it fails, the report ends there
 * and no handler runs.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfoObserver.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerCommonInfo.h"

namespace {

QOXTestMotionPlayerCommonInfo* asTest(QOXMotionPlayerCommonInfo* info)
{
    return dynamic_cast<QOXTestMotionPlayerCommonInfo*>(info);
}

} // namespace

void QOXTestMotionPlayerCommonInfoObserver::close(QOXMotionPlayerCommonInfo* info)
{
    if (auto* test = asTest(info)) {
        // test, not info, must be the argument: its type selects the overload for the test bar,
        // while info would select this function again and recurse without end.
        close(test);
    }
}

void QOXTestMotionPlayerCommonInfoObserver::changeControllerToNext(QOXMotionPlayerCommonInfo* info)
{
    if (auto* test = asTest(info)) {
        changeControllerToNext(test);
    }
}

void QOXTestMotionPlayerCommonInfoObserver::changeControllerToPrev(QOXMotionPlayerCommonInfo* info)
{
    if (auto* test = asTest(info)) {
        changeControllerToPrev(test);
    }
}

void QOXTestMotionPlayerCommonInfoObserver::selectController(QOXMotionPlayerCommonInfo* info, int index)
{
    if (auto* test = asTest(info)) {
        selectController(test, index);
    }
}

void QOXTestMotionPlayerCommonInfoObserver::changeUnitToNext(QOXMotionPlayerCommonInfo* info)
{
    if (auto* test = asTest(info)) {
        changeUnitToNext(test);
    }
}

void QOXTestMotionPlayerCommonInfoObserver::changeUnitToPrev(QOXMotionPlayerCommonInfo* info)
{
    if (auto* test = asTest(info)) {
        changeUnitToPrev(test);
    }
}
