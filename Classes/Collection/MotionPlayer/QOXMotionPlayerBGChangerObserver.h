#pragma once

class QOXMotionPlayerBGChanger;

// Hears a tapped swatch; the colour is the changer's selected colour.
class QOXMotionPlayerBGChangerObserver {
public:
    virtual ~QOXMotionPlayerBGChangerObserver() = default;
    virtual void selectedColorAtChanger(QOXMotionPlayerBGChanger* changer) = 0;
};
