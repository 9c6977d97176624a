#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 13, the equipment incentive test; its contents are not built yet.
class QOXTestEquipmentIncentive : public QOXPageLayer {
public:
    static constexpr int kPageId = 13;

    ~QOXTestEquipmentIncentive() override;

    std::string getDumpClassName() const override { return "QOXTestEquipmentIncentive"; }
};
