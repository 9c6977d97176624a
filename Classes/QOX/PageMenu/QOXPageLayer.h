#pragma once

#include "Core/Scene/KWLayer.h"
#include "engine/base/Ref.h"

#include <string>

// The base of the native menu pages. Only what the widgets use of it so far is here: the page id
// under which the page was made and the click sound that buttons play. The server connection of
// the pages comes with the pages themselves.
class QOXPageLayer : public KWLayer {
public:
    static constexpr const char* kClickSound = "sounds/web/se/dec.mp3";

    ENGINE_CREATE_FUNC(QOXPageLayer)

    QOXPageLayer() = default;
    ~QOXPageLayer() override;

    // 0 until the page creator sets it.
    virtual int getPageId() const { return _pageId; }
    virtual void setPageId(int pageId) { _pageId = pageId; }

    // The decide click of buttons on every screen.
    static void playSEClick();

    std::string getDumpClassName() const override { return "QOXPageLayer"; }

private:
    int _pageId = 0;
};
