#include "Debug/Page/Test/QOXTestInfoText.h"

QOXTestInfoText::~QOXTestInfoText() = default;
