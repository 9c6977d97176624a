#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 29, the master-data import; its contents are not built yet.
class TestDataImportLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 29;

    ~TestDataImportLayer() override;

    std::string getDumpClassName() const override { return "TestDataImportLayer"; }
};
