#include "QOX/PageMenu/QOXPageLayer.h"

#include "Core/Audio/KWAudioEngine.h"

QOXPageLayer::~QOXPageLayer() = default;

void QOXPageLayer::playSEClick()
{
    KWAudioEngine::sharedInstance()->playEffect(kClickSound);
}
