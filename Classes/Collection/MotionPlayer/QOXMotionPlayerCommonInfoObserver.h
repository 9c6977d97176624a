#pragma once

class QOXMotionPlayerCommonInfo;

// Hears the buttons of the motion player's information bar. Only closing must be handled; the
// paging calls do nothing unless the observer pages.
class QOXMotionPlayerCommonInfoObserver {
public:
    virtual ~QOXMotionPlayerCommonInfoObserver() = default;
    virtual void close(QOXMotionPlayerCommonInfo* info) = 0;
    virtual void changeControllerToNext(QOXMotionPlayerCommonInfo*) {}
    virtual void changeControllerToPrev(QOXMotionPlayerCommonInfo*) {}
    // The index of the controller button, 0 to 3.
    virtual void selectController(QOXMotionPlayerCommonInfo*, int) {}
    virtual void changeUnitToNext(QOXMotionPlayerCommonInfo*) {}
    virtual void changeUnitToPrev(QOXMotionPlayerCommonInfo*) {}
};
