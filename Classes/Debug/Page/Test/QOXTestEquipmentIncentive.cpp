#include "Debug/Page/Test/QOXTestEquipmentIncentive.h"

QOXTestEquipmentIncentive::~QOXTestEquipmentIncentive() = default;
