#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// The training base list (menu page 7, "listmixbase"). What it shows (its list of units to train)
// comes with the page itself; for now the page is empty and shows the frame alone.
class QOXUnitListMixBaseLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 7;

    ENGINE_CREATE_FUNC(QOXUnitListMixBaseLayer)

    ~QOXUnitListMixBaseLayer() override;

    std::string getDumpClassName() const override { return "QOXUnitListMixBaseLayer"; }
};
