#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"

class QOXTestMotionPlayerMotionChanger;

// Hears which motion the test player's motion buttons chose. The changer's buttons are the
// collection's code, which reports through the collection face; that report arrives here as the
// test one, so an observer implements only the operation below.
class QOXTestMotionPlayerMotionChangerObserver : public QOXMotionPlayerMotionChangerObserver {
public:
    // The motion id is the pressed button's tag.
    virtual void selectedMotionAtChanger(QOXTestMotionPlayerMotionChanger* changer, int motionId) = 0;

private:
    // A report of any other changer is dropped.
    void selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer, int motionId) final;
};
