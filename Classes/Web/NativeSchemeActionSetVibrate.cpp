/*
 * Stores a flag from the controller's number: "1" gives true, "0" or "-1" false.
 */
#include "Web/NativeSchemeActionSetVibrate.h"

void NativeSchemeActionSetVibrate::execute()
{
    storeFlag("vibrateFlg", toInteger(controller()) > 0);
}
