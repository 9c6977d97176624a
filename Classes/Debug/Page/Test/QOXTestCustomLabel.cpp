#include "Debug/Page/Test/QOXTestCustomLabel.h"

QOXTestCustomLabel::~QOXTestCustomLabel() = default;
