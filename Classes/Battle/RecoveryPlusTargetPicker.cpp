#include "Battle/RecoveryPlusTargetPicker.h"
