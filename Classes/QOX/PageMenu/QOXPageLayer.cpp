#include "QOX/PageMenu/QOXPageLayer.h"

#include "Core/Audio/KWAudioEngine.h"
#include "Resource/ResourcesManager.h"

QOXPageLayer::~QOXPageLayer() = default;

void QOXPageLayer::onExit()
{
    ConnectableLayer::onExit();
    ResourcesManager::sharedManager()->clearResourcesCacheUnused();
}

void QOXPageLayer::playSEClick()
{
    KWAudioEngine::sharedInstance()->playEffect(kClickSound);
}
