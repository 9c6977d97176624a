#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"

std::string UnitEvolutionScene::_accessUrl;

UnitEvolutionScene::~UnitEvolutionScene() = default;

KWLayer* UnitEvolutionScene::changeToContentsLayer()
{
    return nullptr;
}
