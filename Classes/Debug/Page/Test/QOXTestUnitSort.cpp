#include "Debug/Page/Test/QOXTestUnitSort.h"

QOXTestUnitSort::~QOXTestUnitSort() = default;
