#include "QOX/Event/QOXPvPRankingRewardDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXDecimalId.h"

#include "engine/base/Dictionary.h"

#include <limits>

namespace {

// The band's number its key names; 0 for a key that is not a whole number or does not fit.
int numberOfKey(const std::string& key)
{
    long long number = 0;
    if (!QOXDecimalId::fromText(key, number, true) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(number);
}

// The values of an "icon_path" object as texts in the order of its keys; none for anything else.
std::vector<std::string> iconPathsOf(engine::Ref* value)
{
    std::vector<std::string> paths;
    engine::Dictionary* icons = DataConverter::toDictionaryObject(value);
    if (icons == nullptr) {
        return paths;
    }
    for (const std::string& key : icons->keys()) {
        paths.push_back(DataConverter::toString(icons->objectForKey(key), ""));
    }
    return paths;
}

} // namespace

QOXPvPRankingRewardDataSource::~QOXPvPRankingRewardDataSource() = default;

void QOXPvPRankingRewardDataSource::setup(KWJSON* document)
{
    if (document == nullptr) {
        return;
    }
    QOXEventRewardDataSource::setup(document);
    _linePath = document->getStringByKey("line_path", "");
    _adviceText = document->getStringByKey("advice_text", "");
}

void QOXPvPRankingRewardDataSource::setupRewardConfigs(KWJSON* rewards)
{
    _rankingConfigs.clear();
    if (rewards == nullptr) {
        return;
    }
    engine::Dictionary* entries = KWJSON::convertStringDictionary(rewards, "", true);
    if (entries == nullptr) {
        return;
    }
    for (const std::string& key : entries->keys()) {
        auto* entry = dynamic_cast<engine::Dictionary*>(entries->objectForKey(key));
        if (entry == nullptr) {
            continue;
        }
        QOXPvPRankingRewardNode::Config config;
        config.rankingText = DataConverter::toString(entry->objectForKey("ranking"), "");
        config.rankingUrl = DataConverter::toString(entry->objectForKey("ranking_url"), "");
        config.desc = DataConverter::toString(entry->objectForKey("desc"), "");
        config.iconPaths = iconPathsOf(entry->objectForKey("icon_path"));
        _rankingConfigs.emplace_back(numberOfKey(key), std::move(config));
    }
}

QOXPvPRankingRewardNode::Config QOXPvPRankingRewardDataSource::getRewardConfig(int number) const
{
    for (const RankingConfig& ranking : _rankingConfigs) {
        if (ranking.first == number) {
            return ranking.second;
        }
    }
    return {};
}
