#include "Battle/Loading/BattleDataSettingLayerBase.h"

#include "Battle/BattleDataManager.h"
#include "Battle/System.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kLastPhase = 27.0;
constexpr double kRandomRange = 2147483648.0; // 2^31, lrand48's bound
constexpr int kDotPlaces = 4;

int dataSettingPhase()
{
    Battle::System* battle = Battle::System::sharedSystem();
    BattleDataManager* data = battle ? battle->getDataManager() : nullptr;
    return data ? data->getDataSettingPhase() : 0;
}

} // namespace

std::string BattleDataSettingLayerBase::createProgressString()
{
    const int phase = dataSettingPhase();
    const double percentage = std::min(100.0, phase / kLastPhase * 100.0 + platformRandom());
    char text[64];
    // The percent sign is the full-width one (U+FF05), as the screen's font shows it.
    std::snprintf(text, sizeof text, " %.2f\xEF\xBC\x85 [%d]", percentage, phase);
    return text;
}

double BattleDataSettingLayerBase::platformRandom()
{
    return static_cast<double>(engine::Random::lrand48()) / kRandomRange;
}

std::string BattleDataSettingLayerBase::createLoadingLine(int count)
{
    const int dots = ((count % kDotPlaces) + kDotPlaces) % kDotPlaces;
    std::string line = "NOW LOADING ";
    line.append(static_cast<std::size_t>(dots), '.');
    line.append(static_cast<std::size_t>(kDotPlaces - dots), ' ');
    return line + createProgressString();
}
