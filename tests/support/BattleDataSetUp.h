#pragma once

#include "Battle/Step/BStepID.h"
#include "Battle/Step/BattleStepProgressors.h"

#include <ostream>
#include <string>

class BattleDataManager;

// Step ids by name in failure messages.
inline void PrintTo(BStepID id, std::ostream* out)
{
    *out << BattleStepProgressors::getStepString(static_cast<int>(id));
}

namespace testsupport {

// Keeps the document as the battle-start document and runs the data set-up to its end, as the
// battle's first step does; false when the document is refused or the set-up did not finish.
bool setUpBattleData(BattleDataManager* data, const std::string& document);

} // namespace testsupport
