/*
 * Turns the page's JSON reply into plain values that the getters hand out as copies. setup reads
 * the three texts itself and leaves the two lists to their own methods, each of which empties its
 * list before filling it, so a second reply replaces the first instead of adding to it.
 */
#include "QOX/Gacha/QOXGachaDetailDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXScrollPageParts.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <charconv>

namespace {

// The rarity a key names; 0 for a key that is not a whole number.
int rarityOfKey(const std::string& key)
{
    int rarity = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), rarity);
    // Both checks are needed, since from_chars stops without an error at the first character that
    // does not fit: "5" gives 5, while "5a" leaves a rest and gives 0. An empty key or a number
    // too large for int sets the error and gives 0 as well.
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
    // A null reply returns before anything is touched, so the values of an earlier reply stay.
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
    // Entries the page could not show (no unit or equipment record) are not kept.
    _incentives = QOXScrollPageParts::readIncentives(incentives, false);
}

void QOXGachaDetailDataSource::setupAddUnitList(KWJSON* addList)
{
    // Cleared ahead of the null check, so a reply without the list also removes the units of the
    // one before.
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
        // For {"5": {"a": 101, "b": 102}} this adds the pair (5, [101, 102]). Pairs are appended
        // and not merged, so two keys that read as the same rarity, such as "5" and "05", stay two
        // entries.
        _addUnitLists.emplace_back(rarityOfKey(key), std::move(ids));
    }
}
