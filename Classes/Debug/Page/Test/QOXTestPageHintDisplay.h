#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>
#include <vector>

// Debug page 4: the menu pages' hint strip right above the footer, cycling through five sample
// hints of different lengths and scripts.
class QOXTestPageHintDisplay : public QOXPageLayer {
public:
    static constexpr int kPageId = 4;

    ~QOXTestPageHintDisplay() override;

    // The bars shown again, then the strip started on the sample hints.
    void onEnter() override;

    // The sample hints in the order they show.
    static const std::vector<std::string>& sampleHints();

    std::string getDumpClassName() const override { return "QOXTestPageHintDisplay"; }
};
