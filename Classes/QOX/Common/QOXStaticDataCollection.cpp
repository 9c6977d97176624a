/*
 * Keeps one shared holder whose master tables are loaded when first asked for. A getter fills its
 * empty slot through the matching init method, which ends in load; setup goes through the same
 * methods but loads at once, whether or not a slot is filled. The getters return plain pointers
 * while the holder owns the tables, so a pointer should not be kept across setup,
 * releaseCollection or destroy.
 */
#include "QOX/Common/QOXStaticDataCollection.h"

#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/EvoMasterData.h"
#include "Core/MasterData/UnitMasterData.h"

namespace {

QOXStaticDataCollection*& instance()
{
    // Returned by reference, so sharedInstance and the destructor change the same pointer.
    static QOXStaticDataCollection* collection = nullptr;
    return collection;
}

// A new table of the type, loaded from its default path (left empty when the file is missing).
template <typename Table> void load(engine::RefPtr<Table>& slot)
{
    Table* table = Table::create();
    if (table != nullptr) {
        table->loadFromPlist(table->getDefaultPath());
    }
    // A table that could not be created leaves the slot null, and the getter tries again on its
    // next call. A table that is merely empty fills the slot and is not loaded again.
    slot = table;
}

} // namespace

QOXStaticDataCollection* QOXStaticDataCollection::sharedInstance()
{
    if (instance() == nullptr) {
        instance() = new QOXStaticDataCollection();
    }
    return instance();
}

void QOXStaticDataCollection::destroy()
{
    QOXStaticDataCollection* collection = instance();
    if (collection != nullptr) {
        collection->releaseCollection();
        // Gives up the reference that came with the new in sharedInstance. The shared pointer is
        // not cleared here but in the destructor.
        collection->release();
    }
}

QOXStaticDataCollection::~QOXStaticDataCollection()
{
    // Clearing the pointer lets the next sharedInstance() make a fresh holder instead of returning
    // a deleted one.
    if (instance() == this) {
        instance() = nullptr;
    }
}

void QOXStaticDataCollection::setup()
{
    initCollection();
}

void QOXStaticDataCollection::initCollection()
{
    initUnitMasterWithLoad();
    initCommandMasterWithLoad();
    initEquipmentMasterWithLoad();
    initEvoMasterWithLoad();
}

void QOXStaticDataCollection::releaseCollection()
{
    _unitMaster.reset();
    _commandMaster.reset();
    _equipmentMaster.reset();
    _evoMaster.reset();
}

void QOXStaticDataCollection::initUnitMasterWithLoad()
{
    load(_unitMaster);
}

void QOXStaticDataCollection::initCommandMasterWithLoad()
{
    load(_commandMaster);
}

void QOXStaticDataCollection::initEquipmentMasterWithLoad()
{
    load(_equipmentMaster);
}

void QOXStaticDataCollection::initEvoMasterWithLoad()
{
    load(_evoMaster);
}

UnitMasterData* QOXStaticDataCollection::getUnitMaster()
{
    if (!_unitMaster) {
        initUnitMasterWithLoad();
    }
    return _unitMaster.get();
}

CommandMasterData* QOXStaticDataCollection::getCommandMaster()
{
    if (!_commandMaster) {
        initCommandMasterWithLoad();
    }
    return _commandMaster.get();
}

EquipmentMasterData* QOXStaticDataCollection::getEquipmentMaster()
{
    if (!_equipmentMaster) {
        initEquipmentMasterWithLoad();
    }
    return _equipmentMaster.get();
}

EvoMasterData* QOXStaticDataCollection::getEvoMaster()
{
    if (!_evoMaster) {
        initEvoMasterWithLoad();
    }
    return _evoMaster.get();
}
