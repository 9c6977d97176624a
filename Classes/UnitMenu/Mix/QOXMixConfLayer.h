#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The training confirmation (menu page 9, "mixconf"). What it shows (its base, materials and cost)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXMixConfLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 9;

    ENGINE_CREATE_FUNC(QOXMixConfLayer)

    ~QOXMixConfLayer() override;

    std::string getDumpClassName() const override { return "QOXMixConfLayer"; }
};
