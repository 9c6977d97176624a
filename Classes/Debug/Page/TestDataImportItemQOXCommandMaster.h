#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"

// The import row of the menu's command master table ("save/qox/mst_command.plist").
class TestDataImportItemQOXCommandMaster : public TestDataImportItemLayer {
public:
    static constexpr const char* kTitle = "QOX Command Master";
    static constexpr const char* kPath = "collej/getCommandMaster";
    static constexpr const char* kRequestTag = "qox_command_master";
    static constexpr const char* kFileText = "save/qox/mst_command.plist";

    ENGINE_CREATE_FUNC(TestDataImportItemQOXCommandMaster)

    ~TestDataImportItemQOXCommandMaster() override;

    void initSubLayers() override;
    void setRequestParam(QOXHttpConnection::RequestParam& param) override;
    // The reply's records into the table, which is saved; completed.
    void importWithJson(KWJSON* json) override;
    // The table's file text in green while its default file exists, else the no-data text in red.
    void updateDataStatus() override;

    std::string getDumpClassName() const override { return "TestDataImportItemQOXCommandMaster"; }
};
