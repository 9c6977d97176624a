/*
 * Reads the fields that all garden editor items share from one reply element and filters the
 * picture names on the way in. Kinds with more fields call this setup first and then read their
 * own.
 */
#include "Garden/Edit/GardenEditData.h"

#include "Core/Json/KWJSON.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"

#include <utility>

namespace {
constexpr const char* kTag = "GardenEditData";
} // namespace

GardenEditData::GardenEditData(GardenObjectType type, std::string purchaseCcbiPath, std::string detailCcbiPath)
    : _type(type), _purchaseCcbiPath(std::move(purchaseCcbiPath)), _detailCcbiPath(std::move(detailCcbiPath))
{
}

bool GardenEditData::init()
{
    return true;
}

void GardenEditData::setup(KWJSON* json)
{
    if (json == nullptr) {
        return;
    }
    _gardenId = json->getIntegerByKey("garden_id", 0);
    _itemId = json->getIntegerByKey("item_id", 0);
    _name = json->getStringByKey("name", "");
    _message = json->getStringByKey("mes", "");
    _period = json->getStringByKey("date", "");
    _periodMessage = json->getStringByKey("date_mes", "");
    _iconPath = checkedResourceName(json->getStringByKey("i_path", ""));
    _thumbnailPath = checkedResourceName(json->getStringByKey("t_path", ""));
    // Also covers a thumbnail name that was just refused. With an icon "a.png" and no usable
    // "t_path" the thumbnail becomes "a.png"; if the icon is empty too, both stay empty.
    if (_thumbnailPath.empty()) {
        _thumbnailPath = _iconPath;
    }
    _title = json->getStringByKey("title", "");
    _price = json->getIntegerByKey("price", 0);
    _purchased = json->getIntegerByKey("purchased", 0);
    // Only 1 means selected; a missing key or a 2 gives false. The limited period below works
    // alike.
    _selected = json->getIntegerByKey("selected", 0) == 1;
    _limitedPeriod = json->getIntegerByKey("limited_period", 0) == 1;
}

std::string GardenEditData::checkedResourceName(const std::string& name)
{
    // An empty name passes without a log line, since it is also what a missing key gives.
    if (name.empty() || ResourceNameCheck::isSafeName(name)) {
        return name;
    }
    // The name itself stays out of the log: it is server text and may hold control characters.
    engine::Log::warning(kTag, "dropped a resource name that is not a plain relative name");
    return "";
}
