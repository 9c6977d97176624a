/*
 * Opens the evolution scene through its own static _accessUrl, with no type to set first.
 */
#include "Web/NativeSchemeActionUnitEvolution.h"

#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"

void NativeSchemeActionUnitEvolution::execute()
{
    openSceneWithAccessUrl(UnitEvolutionScene::_accessUrl, scene_def::SCENE_UNIT_EVOLUTION);
}
