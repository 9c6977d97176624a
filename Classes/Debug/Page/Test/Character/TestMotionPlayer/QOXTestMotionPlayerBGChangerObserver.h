#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerObserver.h"

class QOXTestMotionPlayerBGChanger;

// Hears a tapped swatch of the test player's background changer; the colour is the changer's
// selected colour. The collection face the changer's shared code reports through arrives here.
class QOXTestMotionPlayerBGChangerObserver : public QOXMotionPlayerBGChangerObserver {
public:
    virtual void selectedColorAtChanger(QOXTestMotionPlayerBGChanger* changer) = 0;

private:
    // A report of any other changer is dropped.
    void selectedColorAtChanger(QOXMotionPlayerBGChanger* changer) final;
};
