/*
 * Hands the link's decoded controller to the event summary scene and switches to it.
 */
#include "Web/NativeSchemeActionEventOpening.h"

#include "Speak/Direction/EventSummaryScene.h"

void NativeSchemeActionEventOpening::execute()
{
    openSceneWithAccessUrl(EventSummaryScene::_accessUrl, scene_def::SCENE_EVENT_SUMMARY);
}
