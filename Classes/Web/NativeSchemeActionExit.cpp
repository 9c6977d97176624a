/*
 * Ends the engine's director when a link asks the app to close.
 */
#include "Web/NativeSchemeActionExit.h"

#include "engine/director/Director.h"

void NativeSchemeActionExit::execute()
{
    engine::Director::getInstance()->end();
}
