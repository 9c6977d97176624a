#include "Debug/Page/Test/QOXTestUnitIncentive.h"

QOXTestUnitIncentive::~QOXTestUnitIncentive() = default;
