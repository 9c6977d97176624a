/*
 * All the work happens in the first update; the later ones do nothing while the title scene takes
 * over.
 */
#include "Battle/Step/BStepBackToTop.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Scene/SceneManager.h"

void BStepBackToTop::updateFirst(float /*dt*/)
{
    AudioManager::sharedManager()->stopAll();
    SceneManager::sharedManager()->replace(scene_def::SCENE_TITLE);
}

void BStepBackToTop::updateRunning(float /*dt*/)
{
}
