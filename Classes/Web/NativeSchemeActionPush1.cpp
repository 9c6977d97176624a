#include "Web/NativeSchemeActionPush1.h"

// Anything but "0", an empty controller too, keeps the notifications on.
void NativeSchemeActionPush1::execute()
{
    storeFlag(kName, controller() != "0");
}
