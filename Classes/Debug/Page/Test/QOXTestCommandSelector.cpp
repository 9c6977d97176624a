#include "Debug/Page/Test/QOXTestCommandSelector.h"

QOXTestCommandSelector::~QOXTestCommandSelector() = default;
