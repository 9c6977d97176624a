#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 7, the page top test; its contents are not built yet.
class QOXTestPageTop : public QOXPageLayer {
public:
    static constexpr int kPageId = 7;

    ~QOXTestPageTop() override;

    std::string getDumpClassName() const override { return "QOXTestPageTop"; }
};
