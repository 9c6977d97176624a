/*
 * Turns the server's collection reply into the list of units the page shows. setup writes the
 * reply's master records into the shared tables, builds a container from a copy of the unit table
 * without the withheld ids, then has setupHasUnits mark the owned units and collect their
 * container ids. The container calls back into contentsToCreation for its items, so the list holds
 * QOXCollectionUnit objects that can carry release states. The attribute filter and the count work
 * on that same container afterwards, the count reading both the valid flags and the collected ids.
 */
#include "Collection/Unit/QOXUnitCollectionDataSource.h"

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/CommandMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

#include <algorithm>
#include <string>

QOXUnitCollectionDataSource::~QOXUnitCollectionDataSource() = default;

Contents* QOXUnitCollectionDataSource::contentsToCreation(int id)
{
    return QOXCollectionUnit::create(id);
}

bool QOXUnitCollectionDataSource::init()
{
    _unitContainer = QOXUnitContainer::create();
    return _unitContainer != nullptr;
}

void QOXUnitCollectionDataSource::setup(KWJSON* reply)
{
    if (reply == nullptr || !_unitContainer) {
        return;
    }
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    // The tables take the reply's records first, because the list below is built from them and
    // would otherwise miss units that arrive with this reply.
    masters->getUnitMaster()->updateIndividual(reply, true);
    masters->getCommandMaster()->updateIndividual(reply, true);

    // A copy: the table itself must keep the withheld records for the rest of the game.
    engine::Dictionary* records = nullptr;
    if (engine::Dictionary* all = masters->getUnitMaster()->getRecords()) {
        records = all->shallowCopy();
    } else {
        // With no records in the table the container is still filled, from an empty dictionary, so
        // the list ends up empty.
        records = engine::Dictionary::create();
    }
    if (KWJSON* withheld = reply->getArrayByKey(kWithheldKey)) {
        std::vector<std::string> ids;
        // The withheld ids are the keys of this object, not its values, and they are removed as
        // strings.
        withheld->getAllKeys(ids);
        for (const std::string& id : ids) {
            records->removeObjectForKey(id);
        }
    }
    _unitContainer->releaseAllContents();
    _unitContainer->initUnitsWithMaster(records, this);
    setupHasUnits(reply);
    if (engine::Array* units = _unitContainer->getUnits()) {
        _unitContainer->sortBySort(units);
    }
}

void QOXUnitCollectionDataSource::setupHasUnits(KWJSON* reply)
{
    // Cleared before the early return, so ids from an earlier reply do not survive one that has no
    // owned list.
    _hasUnitIds.clear();
    KWJSON* owned = reply != nullptr ? reply->getArrayByKey(kOwnedKey) : nullptr;
    if (owned == nullptr || !_unitContainer) {
        return;
    }
    const int count = owned->getDataSize();
    for (int i = 0; i < count; ++i) {
        KWJSON* entry = owned->getJSONByIndex(i);
        if (entry == nullptr) {
            continue;
        }
        const int masterCardId = entry->getIntegerByKey(kOwnedIdKey, -1);
        // A missing status reads as 1, which is kLocked, so the unit is owned but its features
        // stay closed.
        const int status = entry->getIntegerByKey(kOwnedStatusKey, 1);
        engine::Array* units = _unitContainer->getUnitsByCardId(masterCardId);
        if (units == nullptr) {
            continue;
        }
        // One card id can match several units, and each match is marked and recorded.
        for (engine::Ref* item : *units) {
            auto* unit = dynamic_cast<QOXCollectionUnit*>(item);
            if (unit == nullptr) {
                continue;
            }
            unit->setHasStatus(true);
            // A training material has no battle motions of its own to show.
            unit->setMotionUsableStatus(unit->getMaster().mate_type != 0 ? QOXCollectionUnit::kLocked : status);
            unit->setPictureUsableStatus(status);
            // This is the container id, which setCollectionCount looks up, not the master card id
            // of the reply.
            _hasUnitIds.push_back(unit->getId());
        }
    }
}

void QOXUnitCollectionDataSource::setValidForUnitsByAttribute(int attribute, bool valid, bool invert)
{
    if (!_unitContainer) {
        return;
    }
    engine::Array* units = _unitContainer->getUnits();
    if (units == nullptr) {
        return;
    }
    for (engine::Ref* item : *units) {
        auto* unit = dynamic_cast<QOXUnit*>(item);
        if (unit == nullptr) {
            continue;
        }
        if (unit->getMaster().attribute == attribute) {
            // With attribute 2, valid true and invert true, units of attribute 2 become valid and
            // the others invalid. Without invert the others keep the flag they had, so successive
            // calls add up.
            unit->setValid(valid);
        } else if (invert) {
            unit->setValid(!valid);
        }
    }
}

void QOXUnitCollectionDataSource::setCollectionCount(int& owned, int& total) const
{
    owned = 0;
    total = 0;
    engine::Array* units = _unitContainer ? _unitContainer->getUnits() : nullptr;
    if (units == nullptr) {
        return;
    }
    for (engine::Ref* item : *units) {
        auto* unit = dynamic_cast<QOXUnit*>(item);
        if (unit == nullptr || !unit->isValid()) {
            continue;
        }
        // Units filtered out count in neither number: of 10 units with 6 valid, 4 of those owned,
        // the result is 4 of 6.
        ++total;
        if (std::find(_hasUnitIds.begin(), _hasUnitIds.end(), unit->getId()) != _hasUnitIds.end()) {
            ++owned;
        }
    }
}
