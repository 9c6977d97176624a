#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 6, the unit detail test; its contents are not built yet.
class QOXTestUnitDetail : public QOXPageLayer {
public:
    static constexpr int kPageId = 6;

    ~QOXTestUnitDetail() override;

    std::string getDumpClassName() const override { return "QOXTestUnitDetail"; }
};
