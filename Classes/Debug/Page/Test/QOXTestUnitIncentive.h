#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 10, the unit incentive test; its contents are not built yet.
class QOXTestUnitIncentive : public QOXPageLayer {
public:
    static constexpr int kPageId = 10;

    ~QOXTestUnitIncentive() override;

    std::string getDumpClassName() const override { return "QOXTestUnitIncentive"; }
};
