/*
 * Turns one JSON element into a ranking entry, reading the rank and texts directly and building
 * the pictured unit from the master table by its card id.
 */
#include "QOX/Unit/QOXRankingUnitData.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"

QOXRankingUnitData::~QOXRankingUnitData() = default;

void QOXRankingUnitData::setUnit(QOXUnit* unit)
{
    _unit = unit;
}

void QOXRankingUnitData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    _rank = json->getIntegerByKey("rank", 0);
    _title = json->getStringByKey("title", "");
    _message = json->getStringByKey("message", "");
    setupUnit(json->getIntegerByKey("mCardId", 0));
}

void QOXRankingUnitData::setupUnit(int cardId)
{
    QOXUnit* unit = QOXUnit::create(1);
    if (unit == nullptr) {
        return;
    }
    UnitMasterData* table = QOXStaticDataCollection::sharedInstance()->getUnitMaster();
    if (table != nullptr) {
        // A null record is harmless: setMaster returns at once and the new unit keeps its default
        // master values.
        unit->setMaster(table->getRecordByMasterId(static_cast<long>(cardId)));
    }
    setUnit(unit);
}
