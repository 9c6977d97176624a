#include "Debug/Page/TestBMFontChecker.h"

namespace Debug {

TestBMFontChecker::~TestBMFontChecker() = default;

} // namespace Debug
