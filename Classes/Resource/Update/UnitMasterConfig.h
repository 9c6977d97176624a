#pragma once

#include "Core/MasterData/UnitMasterData.h"
#include "Resource/Update/LocalMasterConfig.h"

namespace Resource {

// The unit table: "ver/cdvCard", post key "modified".
class UnitMasterConfig : public LocalMasterConfig {
public:
    UnitMasterConfig() : LocalMasterConfig("ver/cdvCard", "modified", UnitMasterData::kReplyKey) {}
};

} // namespace Resource
