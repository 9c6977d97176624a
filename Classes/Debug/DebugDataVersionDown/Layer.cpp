#include "Debug/DebugDataVersionDown/Layer.h"

namespace DebugDataVersionDown {

Layer::~Layer() = default;

} // namespace DebugDataVersionDown
