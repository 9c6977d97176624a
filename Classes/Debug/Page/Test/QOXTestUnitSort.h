#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 2, the unit sort test; its contents are not built yet.
class QOXTestUnitSort : public QOXPageLayer {
public:
    static constexpr int kPageId = 2;

    ~QOXTestUnitSort() override;

    std::string getDumpClassName() const override { return "QOXTestUnitSort"; }
};
