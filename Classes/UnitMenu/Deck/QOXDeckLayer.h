#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The party page (menu page 16, "deck"). What it shows (its parties, sheets and slot cards) comes
// with the page itself; for now the page is empty and shows the frame alone.
class QOXDeckLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 16;

    ENGINE_CREATE_FUNC(QOXDeckLayer)

    ~QOXDeckLayer() override;

    std::string getDumpClassName() const override { return "QOXDeckLayer"; }
};
