#pragma once

class QOXMotionPlayerMotionChanger;

// Hears which motion the viewer's motion buttons chose.
class QOXMotionPlayerMotionChangerObserver {
public:
    virtual ~QOXMotionPlayerMotionChangerObserver() = default;
    // The motion id is the pressed button's tag.
    virtual void selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer, int motionId) = 0;
};
