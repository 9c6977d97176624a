/*
 * Builds the progress text that the loading screens share, from the data manager's set-up phase
 * and a running update count.
 */
#include "Battle/Loading/BattleDataSettingLayerBase.h"

#include "Battle/BattleDataManager.h"
#include "Battle/Step/BattleStepContext.h"

#include "engine/platform/Random.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kLastPhase = 27.0;
constexpr int kDotPlaces = 4;

int dataSettingPhase()
{
    BattleDataManager* data = BattleStepContext::dataManager();
    return data ? data->getDataSettingPhase() : 0;
}

} // namespace

std::string BattleDataSettingLayerBase::createProgressString()
{
    const int phase = dataSettingPhase();
    // Phase 13 gives 13 / 27 * 100 = 48.15 plus a random part below 1, so the text moves between
    // about 48.15 and 49.15. At phase 27 the cap holds it at 100.
    const double percentage = std::min(100.0, phase / kLastPhase * 100.0 + platformRandom());
    char text[64];
    // The percent sign is the full-width one (U+FF05), as the screen's font shows it.
    std::snprintf(text, sizeof text, " %.2f\xEF\xBC\x85 [%d]", percentage, phase);
    return text;
}

double BattleDataSettingLayerBase::platformRandom()
{
    return engine::Random::lrand48Fraction();
}

std::string BattleDataSettingLayerBase::createLoadingLine(int count)
{
    // The second modulo keeps the result in 0 to 3 for negative counts too: -1 gives 3. A count of
    // 6 gives two dots and two spaces, so the line keeps its length.
    const int dots = ((count % kDotPlaces) + kDotPlaces) % kDotPlaces;
    std::string line = "NOW LOADING ";
    line.append(static_cast<std::size_t>(dots), '.');
    line.append(static_cast<std::size_t>(kDotPlaces - dots), ' ');
    return line + createProgressString();
}
