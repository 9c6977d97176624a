#include "Debug/Page/Test/QOXTestUnitIcon.h"

QOXTestUnitIcon::~QOXTestUnitIcon() = default;
