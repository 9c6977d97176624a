#include "Battle/AttackPlusTargetPicker.h"
