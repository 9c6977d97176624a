#include "QOX/Unit/QOXUnitIcon.h"

QOXUnitIcon::~QOXUnitIcon() = default;
