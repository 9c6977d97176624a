#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 5, the command selector test; its contents are not built yet.
class QOXTestCommandSelector : public QOXPageLayer {
public:
    static constexpr int kPageId = 5;

    ~QOXTestCommandSelector() override;

    std::string getDumpClassName() const override { return "QOXTestCommandSelector"; }
};
