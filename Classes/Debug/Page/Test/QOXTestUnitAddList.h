#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 11, the unit add list test; its contents are not built yet.
class QOXTestUnitAddList : public QOXPageLayer {
public:
    static constexpr int kPageId = 11;

    ~QOXTestUnitAddList() override;

    std::string getDumpClassName() const override { return "QOXTestUnitAddList"; }
};
