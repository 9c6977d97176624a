#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 4, the page hint display test; its contents are not built yet.
class QOXTestPageHintDisplay : public QOXPageLayer {
public:
    static constexpr int kPageId = 4;

    ~QOXTestPageHintDisplay() override;

    std::string getDumpClassName() const override { return "QOXTestPageHintDisplay"; }
};
