#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

namespace Debug {

// Debug page 26, the bitmap-font checker; its contents are not built yet.
class TestBMFontChecker : public QOXPageLayer {
public:
    static constexpr int kPageId = 26;

    ~TestBMFontChecker() override;

    std::string getDumpClassName() const override { return "Debug::TestBMFontChecker"; }
};

} // namespace Debug
