#include "Debug/Page/Test/QOXTestUnitAddList.h"

QOXTestUnitAddList::~QOXTestUnitAddList() = default;
