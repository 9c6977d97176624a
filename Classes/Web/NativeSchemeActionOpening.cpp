/*
 * Stores the decoded controller as the opening scene's result URL and switches there.
 */
#include "Web/NativeSchemeActionOpening.h"

#include "Title/OpeningScene.h"

void NativeSchemeActionOpening::execute()
{
    openSceneWithAccessUrl(OpeningScene::_resultUrl, scene_def::SCENE_OPENING);
}
