#include "QOX/Common/QOXStaticDataCollection.h"

#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"

#include <memory>

namespace {

std::unique_ptr<QOXStaticDataCollection>& instance()
{
    static std::unique_ptr<QOXStaticDataCollection> collection;
    return collection;
}

// The table made and loaded from its default path the first time it is asked for.
template <typename Table> LocalMasterData* loaded(engine::RefPtr<LocalMasterData>& slot)
{
    if (!slot) {
        Table* table = Table::create();
        if (table == nullptr) {
            return nullptr;
        }
        table->loadFromPlist(table->getDefaultPath());
        slot = table;
    }
    return slot.get();
}

} // namespace

QOXStaticDataCollection* QOXStaticDataCollection::sharedInstance()
{
    if (!instance()) {
        instance().reset(new QOXStaticDataCollection());
    }
    return instance().get();
}

void QOXStaticDataCollection::destroy()
{
    instance().reset();
}

LocalMasterData* QOXStaticDataCollection::getUnitMaster()
{
    return loaded<UnitMasterData>(_unitMaster);
}

LocalMasterData* QOXStaticDataCollection::getCommandMaster()
{
    return loaded<CommandMasterData>(_commandMaster);
}

LocalMasterData* QOXStaticDataCollection::getEquipmentMaster()
{
    return loaded<EquipmentMasterData>(_equipmentMaster);
}
