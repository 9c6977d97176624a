#pragma once

#include "QOX/PageMenu/QOXPageLayer.h"

#include <string>

// Debug page 27, the story character check; its contents are not built yet.
class TestSpeakCharaCheckLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 27;

    ~TestSpeakCharaCheckLayer() override;

    std::string getDumpClassName() const override { return "TestSpeakCharaCheckLayer"; }
};
