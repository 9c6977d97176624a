/*
 * Finds the update page among the running menu scene's children and has it build its progress
 * layer, all in start; run ends the task at once.
 */
#include "Resource/Update/LayerSetUpTask.h"

#include "Core/Scene/KWScene.h"
#include "Core/Scene/SceneDef.h"
#include "Resource/Update/UpdateLayer.h"

#include "engine/director/Director.h"

namespace Resource {

void LayerSetUpTask::start(Updater*)
{
    auto* scene = dynamic_cast<KWScene*>(engine::Director::getInstance()->getRunningScene());
    // In any other scene the task does nothing, and the update continues without a progress
    // screen.
    if (scene == nullptr || scene->getSceneId() != scene_def::SCENE_MENU_PAGE ||
        scene->getContainerLayer() == nullptr) {
        return;
    }
    for (engine::Node* child : scene->getContainerLayer()->getChildren()) {
        if (auto* page = dynamic_cast<UpdateLayer*>(child)) {
            page->setupProgressLayer();
            return;
        }
    }
}

void LayerSetUpTask::finish(Updater*)
{
}

bool LayerSetUpTask::run(Updater*)
{
    return false;
}

} // namespace Resource
