#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 12, the info text test; its contents are not built yet.
class QOXTestInfoText : public QOXPageLayer {
public:
    static constexpr int kPageId = 12;

    ~QOXTestInfoText() override;

    std::string getDumpClassName() const override { return "QOXTestInfoText"; }
};
