#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 1, the header and footer test; its contents are not built yet.
class QOXTestHeaderFooter : public QOXPageLayer {
public:
    static constexpr int kPageId = 1;

    ~QOXTestHeaderFooter() override;

    std::string getDumpClassName() const override { return "QOXTestHeaderFooter"; }
};
