#include "Debug/Page/Test/QOXTestPageHintDisplay.h"

QOXTestPageHintDisplay::~QOXTestPageHintDisplay() = default;
