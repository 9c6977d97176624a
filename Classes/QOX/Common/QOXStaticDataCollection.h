#pragma once

#include "engine/base/Ref.h"

class LocalMasterData;

// The process-wide holder of the local master tables, each made and loaded from its file on first
// use. Only the unit, command and equipment tables, which the resource update refreshes, are here
// so far.
class QOXStaticDataCollection {
public:
    static QOXStaticDataCollection* sharedInstance();
    // Drops the loaded tables and the holder; the next sharedInstance() loads them again.
    static void destroy();

    LocalMasterData* getUnitMaster();
    LocalMasterData* getCommandMaster();
    LocalMasterData* getEquipmentMaster();

private:
    QOXStaticDataCollection() = default;

    engine::RefPtr<LocalMasterData> _unitMaster;
    engine::RefPtr<LocalMasterData> _commandMaster;
    engine::RefPtr<LocalMasterData> _equipmentMaster;
};
