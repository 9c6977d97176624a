#include "Debug/Page/BattleSaveMaker.h"

namespace Debug {

BattleSaveMaker::~BattleSaveMaker() = default;

} // namespace Debug
