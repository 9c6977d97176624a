#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The home page (menu page 1, "mypage"). What it shows (its garden, party and banners) comes with
// the page itself; for now the page is empty and shows the frame alone.
class QOXMyPageLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 1;

    ENGINE_CREATE_FUNC(QOXMyPageLayer)

    ~QOXMyPageLayer() override;

    std::string getDumpClassName() const override { return "QOXMyPageLayer"; }
};
