#pragma once

#include "Core/MasterData/EquipmentMasterData.h"
#include "Resource/Update/LocalMasterConfig.h"

namespace Resource {

// The equipment table: "ver/cdvEq", post key "modified_eq".
class EquipmentMasterConfig : public LocalMasterConfig {
public:
    EquipmentMasterConfig() : LocalMasterConfig("ver/cdvEq", "modified_eq", EquipmentMasterData::kReplyKey) {}
};

} // namespace Resource
