#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoObserver.h"

class QOXTestMotionPlayerCommonInfo;

// Hears the buttons of the test player's information bar. Only closing must be handled; the
// paging calls do nothing unless the observer pages.
class QOXTestMotionPlayerCommonInfoObserver : public QOXMotionPlayerCommonInfoObserver {
public:
    virtual void close(QOXTestMotionPlayerCommonInfo* info) = 0;
    virtual void changeControllerToNext(QOXTestMotionPlayerCommonInfo*) {}
    virtual void changeControllerToPrev(QOXTestMotionPlayerCommonInfo*) {}
    // The index of the controller button, 0 to 4.
    virtual void selectController(QOXTestMotionPlayerCommonInfo*, int) {}
    virtual void changeUnitToNext(QOXTestMotionPlayerCommonInfo*) {}
    virtual void changeUnitToPrev(QOXTestMotionPlayerCommonInfo*) {}

private:
    // What reaches the collection face goes on to the test one; reports of any other bar are
    // dropped.
    void close(QOXMotionPlayerCommonInfo* info) final;
    void changeControllerToNext(QOXMotionPlayerCommonInfo* info) final;
    void changeControllerToPrev(QOXMotionPlayerCommonInfo* info) final;
    void selectController(QOXMotionPlayerCommonInfo* info, int index) final;
    void changeUnitToNext(QOXMotionPlayerCommonInfo* info) final;
    void changeUnitToPrev(QOXMotionPlayerCommonInfo* info) final;
};
