#include "Debug/Page/MasterModified.h"

namespace Debug {

MasterModified::~MasterModified() = default;

} // namespace Debug
