#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

// A row of page markers under a paged widget: one dot per page, the dot of the page on show lit
// and the others dimmed. The row is as large as the size it was set up with, its origin at the
// bottom-left corner; the dots stand on its middle line, each in the middle of its share of the
// width.
class QOXPagingNavigation : public engine::Node {
public:
    static constexpr const char* kMarkerImage = "phtml/sp/image/mypage/page_marker.png";
    static constexpr std::uint8_t kOnOpacity = 255;
    static constexpr std::uint8_t kOffOpacity = 96;

    ENGINE_CREATE_FUNC(QOXPagingNavigation)

    QOXPagingNavigation() = default;
    ~QOXPagingNavigation() override;

    bool init() override;

    // Replaces the markers by `count` new ones at the scale, spread over the size, with page 0
    // lit. Without the marker picture (logged) the row stays empty; a count below 1 makes none.
    void setupUseSprite(int count, const engine::Size& size, float scale);
    // Lights the marker of the index and dims every other one; an index of no marker dims all.
    void update(int index);

    // The markers from the first page on.
    const std::vector<engine::RefPtr<engine::Sprite>>& getMarkers() const { return _markers; }
    // The index lit by the last update (0 after the set-up).
    int getIndex() const { return _index; }

    std::string getDumpClassName() const override { return "QOXPagingNavigation"; }

private:
    std::vector<engine::RefPtr<engine::Sprite>> _markers;
    int _index = 0;
};
