#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"

// The import row of the debug command table ("command_master.plist"), which the test battles read.
class TestDataImportItemCommandMaster : public TestDataImportItemLayer {
public:
    static constexpr const char* kTitle = "Command Master";
    static constexpr const char* kPath = "battle/out_datalist/2";
    static constexpr const char* kRequestTag = "command_master";

    ENGINE_CREATE_FUNC(TestDataImportItemCommandMaster)

    ~TestDataImportItemCommandMaster() override;

    void initSubLayers() override;
    void setRequestParam(QOXHttpConnection::RequestParam& param) override;
    // The reply saved as the table: completed, or failed with "File save failed." when it could not
    // be saved.
    void importWithJson(KWJSON* json) override;
    // The file's name in green while it exists, else the no-data text in red.
    void updateDataStatus() override;

    std::string getDumpClassName() const override { return "TestDataImportItemCommandMaster"; }
};
