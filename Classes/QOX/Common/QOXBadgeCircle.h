#pragma once

#include "QOX/Common/QOXBadge.h"

#include <string>

// The round badge: the footer's gacha count and the selection numbers of unit and material
// icons. Its picture is always the circle; its drawn shape a dot around the text.
class QOXBadgeCircle : public QOXBadge {
public:
    static constexpr const char* kCircleImage = "phtml/img/qox/common/badge-circle.png";

    ENGINE_CREATE_FUNC(QOXBadgeCircle)

    // A dot at the middle, its radius 0.6 times the larger side of the size.
    void drawBgShape(const engine::Size& size, const engine::Color4F& color) override;
    std::string getBgImagePath() const override { return kCircleImage; }

    std::string getDumpClassName() const override { return "QOXBadgeCircle"; }
};
