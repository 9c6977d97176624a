#include "Debug/Page/TitleUnitViewer.h"

namespace Debug {

TitleUnitViewer::~TitleUnitViewer() = default;

} // namespace Debug
