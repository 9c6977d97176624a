#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"

// The last row of the master-data import: one "BACK" button that leaves the import.
class TestDataImportItemBackButton : public TestDataImportItemLayer {
public:
    static constexpr float kBackFontSize = 32.0f;

    ENGINE_CREATE_FUNC(TestDataImportItemBackButton)

    ~TestDataImportItemBackButton() override;

    // The band always stays transparent.
    void setBGOpacity(std::uint8_t opacity) override;
    // Only asks the owner to close the import.
    void startProcess(engine::Ref* sender, engine::Control::EventType event) override;
    // The base band with the "BACK" button at its centre.
    void initSubLayers() override;

    std::string getDumpClassName() const override { return "TestDataImportItemBackButton"; }
};
