#pragma once

#include "Core/MasterData/CommandMasterData.h"
#include "Resource/Update/LocalMasterConfig.h"

namespace Resource {

// The command table: "ver/cdvCommand", post key "modified_cmnd".
class CommandMasterConfig : public LocalMasterConfig {
public:
    CommandMasterConfig() : LocalMasterConfig("ver/cdvCommand", "modified_cmnd", CommandMasterData::kReplyKey) {}
};

} // namespace Resource
