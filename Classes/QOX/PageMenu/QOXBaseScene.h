#pragma once

#include "Core/Scene/KWScene.h"

// The base of the scenes that host native menu pages: it remembers which page is shown. The
// pages, the frame bars and the URL parameters per page come with the menu pages; for now the
// scene keeps only the page id.
class QOXBaseScene : public KWScene {
public:
    ~QOXBaseScene() override;

    // The page id the scene shows (0 at construction).
    int getPageId() const { return _pageId; }
    void setPageId(int pageId) { _pageId = pageId; }

private:
    int _pageId = 0;
};
