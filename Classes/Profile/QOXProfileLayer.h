#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The profile page (menu page 3, "profile"). What it shows (its garden, units and comment) comes
// with the page itself; for now the page is empty and shows the frame alone.
class QOXProfileLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 3;

    ENGINE_CREATE_FUNC(QOXProfileLayer)

    ~QOXProfileLayer() override;

    std::string getDumpClassName() const override { return "QOXProfileLayer"; }
};
