#pragma once

#include "Core/Scene/KWScene.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

// The base of the scenes that host native menu pages: it remembers which page is shown and the
// query parameters of the "native://page/" link that opened it. The pages and the frame bars come
// with the menu pages; for now the scene keeps only the page id and those parameters.
class QOXBaseScene : public KWScene {
public:
    ~QOXBaseScene() override;

    // The page id the scene shows (0 at construction).
    int getPageId() const { return _pageId; }
    void setPageId(int pageId) { _pageId = pageId; }

    // Keeps the query of the last link, and only that, under the page id in decimal; nothing for
    // a null query.
    void setUrlParameters(int pageId, engine::Dictionary* query);
    // The kept query when it was kept under this page id; null otherwise.
    engine::Dictionary* getUrlParametersById(int pageId) const;
    // The one-entry dictionary itself; null before the first link.
    engine::Dictionary* getUrlParameters() const { return _urlParameters.get(); }

    // The frame's footer rectangle, 120 points high: the menu pages' footer is taller than the
    // frame's, and what lies above it (the hint strips) is placed from this height.
    static engine::Rect getFooterLayerRect();

private:
    int _pageId = 0;
    engine::RefPtr<engine::Dictionary> _urlParameters;
};
