#pragma once

// The tables' own headers, so that callers can hand a table on wherever a LocalMasterData is asked.
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/EvoMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "engine/base/Ref.h"

// The process-wide holder of the four local master tables (units, commands, equipment,
// evolutions). Each table is made and loaded from its default file on first use; a missing file
// gives an empty table, which is kept all the same. The start-up download drops the holder after a
// new data version so that the next reader loads the new files.
class QOXStaticDataCollection : public engine::Ref {
public:
    static QOXStaticDataCollection* sharedInstance();
    // Lets go of the tables and the holder; the next sharedInstance() loads them again on demand.
    static void destroy();

    ~QOXStaticDataCollection() override;

    // Loads every table now, in the order unit, command, equipment, evolution.
    void setup();
    // Lets go of the four tables; each is loaded again on its next use.
    void releaseCollection();

    UnitMasterData* getUnitMaster();
    CommandMasterData* getCommandMaster();
    EquipmentMasterData* getEquipmentMaster();
    EvoMasterData* getEvoMaster();

private:
    QOXStaticDataCollection() = default;

    void initCollection();
    void initUnitMasterWithLoad();
    void initCommandMasterWithLoad();
    void initEquipmentMasterWithLoad();
    void initEvoMasterWithLoad();

    engine::RefPtr<UnitMasterData> _unitMaster;
    engine::RefPtr<CommandMasterData> _commandMaster;
    engine::RefPtr<EquipmentMasterData> _equipmentMaster;
    engine::RefPtr<EvoMasterData> _evoMaster;
};
