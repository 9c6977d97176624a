#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerObserver.h"

class QOXTestMotionPlayerConfigChanger;

// Hears each press of the test player's configuration changer; it reads the new state from the
// changer. The collection face the changer's shared code reports through arrives here.
class QOXTestMotionPlayerConfigChangerObserver : public QOXMotionPlayerConfigChangerObserver {
public:
    virtual void changedLoopModeAtChanger(QOXTestMotionPlayerConfigChanger* changer) = 0;
    virtual void changedSpeedAtChanger(QOXTestMotionPlayerConfigChanger* changer) = 0;
    virtual void changedDirectionAtChanger(QOXTestMotionPlayerConfigChanger* changer) = 0;

private:
    // Reports of any other changer are dropped.
    void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer) final;
    void changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer) final;
    void changedDirectionAtChanger(QOXMotionPlayerConfigChanger* changer) final;
};
