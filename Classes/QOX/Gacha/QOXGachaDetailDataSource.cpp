#include "QOX/Gacha/QOXGachaDetailDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/EquipmentMasterData.h"
#include "Core/MasterData/UnitMasterData.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <charconv>

namespace {

// A fresh contents object of the kind with the table's record of the id; null when the table
// holds no such record.
template <typename Contents> QOXContents* createWithMaster(const LocalMasterData* table, long masterId)
{
    engine::Dictionary* record = table != nullptr ? table->getRecordByMasterId(masterId) : nullptr;
    Contents* contents = record != nullptr ? Contents::create(1) : nullptr;
    if (contents != nullptr) {
        contents->setMaster(record);
    }
    return contents;
}

// The featured entry's unit or equipment with its master record; null for another type or an id
// the master table does not hold.
QOXContents* createContents(int type, long masterId)
{
    QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
    if (masters == nullptr) {
        return nullptr;
    }
    if (type == QOXGachaDetailDataSource::kIncentiveTypeUnit) {
        return createWithMaster<QOXUnit>(masters->getUnitMaster(), masterId);
    }
    if (type == QOXGachaDetailDataSource::kIncentiveTypeEquipment) {
        return createWithMaster<QOXEquipment>(masters->getEquipmentMaster(), masterId);
    }
    return nullptr;
}

// The rarity a key names; 0 for a key that is not a whole number.
int rarityOfKey(const std::string& key)
{
    int rarity = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), rarity);
    return error == std::errc() && end == key.data() + key.size() ? rarity : 0;
}

} // namespace

QOXGachaDetailDataSource::~QOXGachaDetailDataSource() = default;

bool QOXGachaDetailDataSource::init()
{
    return true;
}

void QOXGachaDetailDataSource::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    _backUrl = reply->getStringByKey("back_url", kDefaultBackUrl);
    _headerPath = reply->getStringByKey("header_path", "");
    _infoText = reply->getStringByKey("text", "");
    setupIncentives(reply->getArrayByKey("incentive"));
    setupAddUnitList(reply->getArrayByKey("add_list"));
}

std::string QOXGachaDetailDataSource::getBackUrl() const
{
    return _backUrl;
}

std::string QOXGachaDetailDataSource::getHeaderPath() const
{
    return _headerPath;
}

std::vector<QOXIncentiveNode::Config> QOXGachaDetailDataSource::getIncentives() const
{
    return _incentives;
}

std::string QOXGachaDetailDataSource::getInfoText() const
{
    return _infoText;
}

void QOXGachaDetailDataSource::initIncentives()
{
    _incentives.clear();
}

void QOXGachaDetailDataSource::setupIncentives(KWJSON* incentives)
{
    initIncentives();
    if (incentives == nullptr) {
        return;
    }
    engine::Dictionary* entries = KWJSON::convertStringDictionary(incentives, "", true);
    for (const std::string& key : entries->keys()) {
        auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectForKey(key));
        if (entry == nullptr) {
            continue;
        }
        const long masterId = DataConverter::toLong(entry->objectForKey("master_id"), 0);
        const int type = DataConverter::toInt(entry->objectForKey("type"), 0);
        QOXContents* contents = createContents(type, masterId);
        if (contents == nullptr) {
            continue;
        }
        _incentives.push_back(QOXIncentiveNode::Config{contents, DataConverter::toString(entry->objectForKey("bg_path"), ""),
                                                       DataConverter::toString(entry->objectForKey("belt_path"), ""),
                                                       DataConverter::toString(entry->objectForKey("desc"), "")});
    }
}

void QOXGachaDetailDataSource::setupAddUnitList(KWJSON* addList)
{
    _addUnitLists.clear();
    if (addList == nullptr) {
        return;
    }
    engine::Dictionary* entries = KWJSON::convertStringDictionary(addList, "", true);
    for (const std::string& key : entries->keys()) {
        auto* units = dynamic_cast<engine::Dictionary*>(entries->objectForKey(key));
        if (units == nullptr || units->count() == 0) {
            continue;
        }
        std::vector<int> ids;
        for (const std::string& unitKey : units->keys()) {
            ids.push_back(DataConverter::toInt(units->objectForKey(unitKey), 0));
        }
        _addUnitLists.emplace_back(rarityOfKey(key), std::move(ids));
    }
}
