/*
 * Spends a back key press on a shown modal layer; a false result leaves the press to the page.
 */
#include "QOX/PageMenu/QOXPageBackKey.h"

#include "Core/Scene/KWScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"

bool QOXPageBackKey::dismissShownModal(KWScene* scene)
{
    if (scene == nullptr || scene->getDisplayedModalLayer() == nullptr) {
        return false;
    }
    QOXPageLayer::playSECancel();
    scene->dismissModalLayer();
    return true;
}
