#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"

// The import row of the menu's unit master table ("save/qox/mst_unit.plist").
class TestDataImportItemQOXUnitMaster : public TestDataImportItemLayer {
public:
    static constexpr const char* kTitle = "QOX Unit Master";
    static constexpr const char* kPath = "collej/getCardMaster";
    static constexpr const char* kRequestTag = "qox_unit_master";
    static constexpr const char* kFileText = "save/qox/mst_unit.plist";

    ENGINE_CREATE_FUNC(TestDataImportItemQOXUnitMaster)

    ~TestDataImportItemQOXUnitMaster() override;

    void initSubLayers() override;
    void setRequestParam(QOXHttpConnection::RequestParam& param) override;
    // The reply's records into the table, which is saved; completed.
    void importWithJson(KWJSON* json) override;
    // The table's file text in green while its default file exists, else the no-data text in red.
    void updateDataStatus() override;

    std::string getDumpClassName() const override { return "TestDataImportItemQOXUnitMaster"; }
};
