#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 3, the unit icon test; its contents are not built yet.
class QOXTestUnitIcon : public QOXPageLayer {
public:
    static constexpr int kPageId = 3;

    ~QOXTestUnitIcon() override;

    std::string getDumpClassName() const override { return "QOXTestUnitIcon"; }
};
