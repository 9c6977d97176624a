#include "Web/NativeSchemeActionPush2.h"

// Anything but "0", an empty controller too, keeps the notifications on.
void NativeSchemeActionPush2::execute()
{
    storeFlag(kName, controller() != "0");
}
