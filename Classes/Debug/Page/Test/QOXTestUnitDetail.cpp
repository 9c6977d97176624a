#include "Debug/Page/Test/QOXTestUnitDetail.h"

QOXTestUnitDetail::~QOXTestUnitDetail() = default;
