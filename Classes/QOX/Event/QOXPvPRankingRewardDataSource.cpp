/*
 * Turns the ranking page's document into a line path, an advice text and a list of numbered rows.
 * setup leaves the shared keys to the base class and then reads its own two, while
 * setupRewardConfigs rebuilds the rows from the reward object. getRewardConfig later finds a row
 * again by its number.
 */
#include "QOX/Event/QOXPvPRankingRewardDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"

#include "engine/base/Dictionary.h"


namespace {

// The values of an "icon_path" object as texts in the order of its keys; none for anything else.
std::vector<std::string> iconPathsOf(engine::Ref* value)
{
    std::vector<std::string> paths;
    engine::Dictionary* icons = DataConverter::toDictionaryObject(value);
    if (icons == nullptr) {
        return paths;
    }
    for (const std::string& key : icons->keys()) {
        // Each key adds a path, even an empty one, so it still counts when the row spaces its
        // icons.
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
    forEachRewardEntry(rewards, [this](int number, engine::Dictionary* entry) {
        QOXPvPRankingRewardNode::Config config;
        config.rankingText = DataConverter::toString(entry->objectForKey("ranking"), "");
        config.rankingUrl = DataConverter::toString(entry->objectForKey("ranking_url"), "");
        config.desc = DataConverter::toString(entry->objectForKey("desc"), "");
        config.iconPaths = iconPathsOf(entry->objectForKey("icon_path"));
        _rankingConfigs.emplace_back(number, std::move(config));
    });
}

QOXPvPRankingRewardNode::Config QOXPvPRankingRewardDataSource::getRewardConfig(int number) const
{
    // Numbers can repeat, since keys that are not whole numbers share 0. With 1, 0, 0 in the list,
    // asking for 0 returns the second entry.
    for (const RankingConfig& ranking : _rankingConfigs) {
        if (ranking.first == number) {
            return ranking.second;
        }
    }
    return {};
}
