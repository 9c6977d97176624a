#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 9, the connection test; its contents are not built yet.
class QOXTestConnection : public QOXPageLayer {
public:
    static constexpr int kPageId = 9;

    ~QOXTestConnection() override;

    std::string getDumpClassName() const override { return "QOXTestConnection"; }
};
