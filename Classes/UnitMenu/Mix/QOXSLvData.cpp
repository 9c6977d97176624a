/*
 * Fills one skill level's record from a JSON object, passing empty text and level 0 as the
 * fallback values.
 */
#include "UnitMenu/Mix/QOXSLvData.h"

#include "Core/Json/KWJSON.h"

QOXSLvData::~QOXSLvData() = default;

void QOXSLvData::setupWithJson(KWJSON* view)
{
    if (view == nullptr) {
        return;
    }
    _skillName = view->getStringByKey("name", "");
    _skillMessage = view->getStringByKey("message", "");
    _riseRate = view->getStringByKey("rate", "");
    _skillLevel = view->getIntegerByKey("level", 0);
}
