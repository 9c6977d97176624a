#include "Battle/BattleStageData.h"

#include "Connection/ServerSettings.h"
#include "Core/Json/DataConverter.h"

#include "engine/base/Dictionary.h"

bool BattleStageData::init()
{
    return true;
}

void BattleStageData::setupWithData(engine::Dictionary* data)
{
    if (data == nullptr) {
        return;
    }
    _resultUrl = DataConverter::toString(data->objectForKey("result_url"), "");
}

std::string BattleStageData::getResultURL() const
{
    if (!_resultUrl.empty() &&
        (_resultUrl.find("http:") != std::string::npos || _resultUrl.find("native:") != std::string::npos)) {
        return _resultUrl;
    }
    return ServerSettings::getGameServerUrl() + kResultPath;
}
