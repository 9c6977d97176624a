/*
 * Turns a box event's reply into texts for the page and two lists keyed by reward number, one for
 * what a row shows and one for what opening its box needs. Both lists are filled in the same pass,
 * so a number found in one is also in the other. The lookups return copies, which stay valid when
 * a later reply refills the lists.
 */
#include "QOX/Event/QOXEventBoxRewardDataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXContents.h"

#include "engine/base/Dictionary.h"


namespace {

std::string textOf(engine::Dictionary* entry, const char* key)
{
    return DataConverter::toString(entry->objectForKey(key), "");
}

bool flagOf(engine::Dictionary* entry, const char* key)
{
    return DataConverter::toBool(entry->objectForKey(key), false);
}

} // namespace

QOXEventBoxRewardDataSource::~QOXEventBoxRewardDataSource() = default;

bool QOXEventBoxRewardDataSource::init()
{
    return QOXEventRewardDataSource::init();
}

void QOXEventBoxRewardDataSource::setup(KWJSON* reply)
{
    QOXEventRewardDataSource::setup(reply);
    // The base class gets a null reply too, but the texts here then keep their earlier values.
    if (reply == nullptr) {
        return;
    }
    _pointFramePath = reply->getStringByKey("point_frame_path", "");
    _pointTitle = reply->getStringByKey("point_title", "");
    _pointNum = reply->getStringByKey("point_num", "");
    _openedText = reply->getStringByKey("opened_text", "");
    _clearImagePath = reply->getStringByKey("clear_image_path", "");
    _adviceText = reply->getStringByKey("advice_text", "");
}

void QOXEventBoxRewardDataSource::setupRewardConfigs(KWJSON* rewards)
{
    // Both lists are emptied before reading, so a new reply replaces the rows and does not add to
    // them.
    _rewardConfigs.clear();
    initBoxConfigs();
    forEachRewardEntry(rewards, [this](int number, engine::Dictionary* entry) {
        QOXEventBoxRewardNode::Config row;
        row.iconPath = textOf(entry, "icon_path");
        row.topText = textOf(entry, "top_text");
        row.middleText = textOf(entry, "middle_text");
        row.bottomText = textOf(entry, "bottom_text");
        row.buttonText = textOf(entry, "button_text");
        row.iconEnabled = flagOf(entry, "icon_enabled");
        row.openEnabled = flagOf(entry, "open_enabled");
        BoxConfig box;
        box.transition = flagOf(entry, "transition");
        box.openUrl = textOf(entry, "open_url");
        box.openText = textOf(entry, "open_text");
        box.openOkText = textOf(entry, "open_ok_text");
        box.openCancelText = textOf(entry, "open_cancel_text");
        // A missing id or type is passed on as 0.
        box.contents = createContents(DataConverter::toLong(entry->objectForKey("master_id"), 0),
                                      DataConverter::toInt(entry->objectForKey("type"), 0));
        _rewardConfigs.emplace_back(number, std::move(row));
        _boxConfigs.emplace_back(number, std::move(box));
    });
}

void QOXEventBoxRewardDataSource::initBoxConfigs()
{
    _boxConfigs.clear();
}

QOXEventBoxRewardNode::Config QOXEventBoxRewardDataSource::getRewardConfig(int number) const
{
    // The first match wins, so of two entries with the same number the later one is not returned.
    for (const auto& [key, config] : _rewardConfigs) {
        if (key == number) {
            return config;
        }
    }
    return {};
}

QOXEventBoxRewardDataSource::BoxConfig QOXEventBoxRewardDataSource::getBoxConfig(int number) const
{
    for (const auto& [key, config] : _boxConfigs) {
        if (key == number) {
            return config;
        }
    }
    // An unknown number gives a default-made config, not an error.
    return {};
}
