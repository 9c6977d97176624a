#pragma once

#include "Connection/ConnectableLayer.h"
#include "engine/base/Ref.h"

#include <string>

// The base of the native menu pages: a connectable layer (its own connector, polled while on
// stage) with the page id under which the page was made and the click sound that buttons play.
class QOXPageLayer : public ConnectableLayer {
public:
    static constexpr const char* kClickSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(QOXPageLayer)

    QOXPageLayer() = default;
    ~QOXPageLayer() override;

    // 0 until the page creator sets it.
    virtual int getPageId() const { return _pageId; }
    virtual void setPageId(int pageId) { _pageId = pageId; }

    // The connectable layer's leaving, then the resources no page uses any more are dropped.
    void onExit() override;

    // The decide click of buttons on every screen.
    static void playSEClick();

    std::string getDumpClassName() const override { return "QOXPageLayer"; }

private:
    int _pageId = 0;
};
