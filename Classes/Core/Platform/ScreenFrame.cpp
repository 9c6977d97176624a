#include "Core/Platform/ScreenFrame.h"

#include "engine/director/Director.h"
#include "engine/java/JavaBridge.h"

#include <cmath>

bool ScreenFrame::needsAdd() const
{
    engine::Size viewport = viewportSize();
    if (viewport.width <= 0.0f || viewport.height <= 0.0f) {
        return false;
    }
    return viewport.width < engine::Director::getInstance()->getFrameSize().width;
}

void ScreenFrame::add() const
{
    engine::Size viewport = viewportSize();
    float frameWidth = engine::Director::getInstance()->getFrameSize().width;
    engine::JavaBridge::getInstance().frameActivity().sScreenFrame(viewport.height,
                                                                   (frameWidth - viewport.width) / 2.0f);
}

engine::Size ScreenFrame::viewportSize()
{
    // The design area scaled onto the frame; rounded as a GL viewport is, so a fixed-width design
    // that fills the frame never looks a fraction of a pixel narrower.
    engine::Director* director = engine::Director::getInstance();
    const engine::Size& win = director->getWinSize();
    return engine::Size(std::round(win.width * director->getScaleX()), std::round(win.height * director->getScaleY()));
}
