/*
 * Makes the same scene replacement as the reload_res action; the controller goes unread.
 */
#include "Web/NativeSchemeActionTop.h"

void NativeSchemeActionTop::execute()
{
    replaceScene(scene_def::SCENE_TITLE);
}
