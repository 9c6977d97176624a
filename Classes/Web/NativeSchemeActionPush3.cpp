#include "Web/NativeSchemeActionPush3.h"

// Anything but "0", an empty controller too, keeps the notifications on.
void NativeSchemeActionPush3::execute()
{
    storeFlag(kName, controller() != "0");
}
