#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 8, the custom label test; its contents are not built yet.
class QOXTestCustomLabel : public QOXPageLayer {
public:
    static constexpr int kPageId = 8;

    ~QOXTestCustomLabel() override;

    std::string getDumpClassName() const override { return "QOXTestCustomLabel"; }
};
