#pragma once

#include "Debug/Page/TestDataImportItemLayer.h"

// The import row of the menu's equipment master table ("save/qox/mst_equipment.plist").
class TestDataImportItemQOXEquipmentMaster : public TestDataImportItemLayer {
public:
    static constexpr const char* kTitle = "QOX Equipment Master";
    static constexpr const char* kPath = "eqj/getMaster";
    static constexpr const char* kRequestTag = "qox_equipmet_master";
    static constexpr const char* kFileText = "save/qox/mst_equipment.plist";

    ENGINE_CREATE_FUNC(TestDataImportItemQOXEquipmentMaster)

    ~TestDataImportItemQOXEquipmentMaster() override;

    void initSubLayers() override;
    void setRequestParam(QOXHttpConnection::RequestParam& param) override;
    // The reply's records into the table, which is saved; completed.
    void importWithJson(KWJSON* json) override;
    // The table's file text in green while its default file exists, else the no-data text in red.
    void updateDataStatus() override;

    std::string getDumpClassName() const override { return "TestDataImportItemQOXEquipmentMaster"; }
};
