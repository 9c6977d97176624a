/*
 * Turns the reply of an event reward page into plain fields and two lists that the page reads back
 * through the getters. setup is the entry point: it copies the texts, then rebuilds the featured
 * list and the reward rows, so a second reply replaces the first instead of adding to it. The walk
 * over the reward object is kept apart from what is done with each entry, which lets derived data
 * sources read their own keys from the same entries.
 */
#include "QOX/Event/QOXEventRewardDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXDecimalId.h"
#include "QOX/Common/QOXScrollPageParts.h"

#include "engine/base/Dictionary.h"

#include <limits>

QOXEventRewardDataSource::~QOXEventRewardDataSource() = default;

bool QOXEventRewardDataSource::init()
{
    return true;
}

void QOXEventRewardDataSource::setup(KWJSON* reply)
{
    // Without a reply the earlier values all stay, unlike a reply with missing keys, which resets
    // those fields.
    if (reply == nullptr) {
        return;
    }
    _backUrl = reply->getStringByKey("back_url", "");
    _bgPath = reply->getStringByKey("bg_path", "");
    _headerPath = reply->getStringByKey("header_path", "");
    _termText = reply->getStringByKey("term_text", "");
    _infoText = reply->getStringByKey("info_text", "");
    setupIncentives(reply->getArrayByKey("incentive"));
    setupRewardConfigs(reply->getArrayByKey("reward"));
}

void QOXEventRewardDataSource::initIncentives()
{
    _incentives.clear();
}

void QOXEventRewardDataSource::setupIncentives(KWJSON* incentives)
{
    // Emptied through the virtual hook first, so an override of initIncentives also runs on every
    // new reply.
    initIncentives();
    // The page's reward scroll leaves out the entries without contents; the list keeps them.
    _incentives = QOXScrollPageParts::readIncentives(incentives, true);
}

void QOXEventRewardDataSource::setupRewardConfigs(KWJSON* rewards)
{
    // Cleared before the walk, because a null object visits nothing and would otherwise leave the
    // old rows standing.
    _rewardConfigs.clear();
    // The rows are stacked in the order visited, so the number the key names is not needed here.
    // The visitor runs inside this call and is not kept, so capturing this is sound.
    forEachRewardEntry(rewards, [this](int /*number*/, engine::Dictionary* entry) {
        QOXEventPointRewardNode::Config config;
        config.iconPath = DataConverter::toString(entry->objectForKey("icon_path"), "");
        config.topText = DataConverter::toString(entry->objectForKey("top_text"), "");
        config.middleText = DataConverter::toString(entry->objectForKey("middle_text"), "");
        config.bottomText = DataConverter::toString(entry->objectForKey("bottom_text"), "");
        config.complete = DataConverter::toBool(entry->objectForKey("complete"), false);
        _rewardConfigs.push_back(std::move(config));
    });
}

int QOXEventRewardDataSource::numberOfKey(const std::string& key)
{
    long long value = 0;
    // Read into a wider type first so the int range can be tested before narrowing: "12" gives 12,
    // while "3000000000" exceeds 2147483647 and gives 0. A result of 0 can therefore also mean the
    // key "0".
    if (!QOXDecimalId::fromText(key, value, true) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(value);
}

void QOXEventRewardDataSource::forEachRewardEntry(
    KWJSON* rewards, const std::function<void(int number, engine::Dictionary* entry)>& visit)
{
    if (rewards == nullptr) {
        return;
    }
    engine::Dictionary* entries = KWJSON::convertStringDictionary(rewards, "", true);
    if (entries == nullptr) {
        return;
    }
    // The reply holds its rewards as an object, not an array, so the entries are reached by key.
    for (const std::string& key : entries->keys()) {
        // The conversion gives null for an entry that is not an object; it is passed over and the
        // walk goes on.
        if (engine::Dictionary* entry = DataConverter::toDictionaryObject(entries->objectForKey(key))) {
            visit(numberOfKey(key), entry);
        }
    }
}

std::string QOXEventRewardDataSource::getBackUrl() const
{
    return _backUrl;
}

std::string QOXEventRewardDataSource::getBgPath() const
{
    return _bgPath;
}

std::string QOXEventRewardDataSource::getHeaderPath() const
{
    return _headerPath;
}

std::string QOXEventRewardDataSource::getTermText() const
{
    return _termText;
}

std::string QOXEventRewardDataSource::getInfoText() const
{
    return _infoText;
}

std::vector<QOXIncentiveNode::Config> QOXEventRewardDataSource::getIncentives() const
{
    // Returned by value, so changing the returned list does not add or remove entries here.
    return _incentives;
}

std::vector<QOXEventPointRewardNode::Config> QOXEventRewardDataSource::getRewardConfigs() const
{
    return _rewardConfigs;
}

engine::RefPtr<QOXContents> QOXEventRewardDataSource::createContents(long masterId, int type) const
{
    return QOXScrollPageParts::createIncentiveContents(masterId, type);
}
