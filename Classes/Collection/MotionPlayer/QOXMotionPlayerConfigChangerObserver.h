#pragma once

class QOXMotionPlayerConfigChanger;

// Hears each press of the configuration changer; it reads the new state from the changer.
class QOXMotionPlayerConfigChangerObserver {
public:
    virtual ~QOXMotionPlayerConfigChangerObserver() = default;
    virtual void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer) = 0;
    virtual void changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer) = 0;
    virtual void changedDirectionAtChanger(QOXMotionPlayerConfigChanger* changer) = 0;
};
