/*
 * Shows a paging dot by swapping the sprite's texture, starting on the passive picture.
 */
#include "QOX/Common/QOXPagingNavigationMarkSprite.h"

#include "engine/scene/TextureCache.h"

bool QOXPagingNavigationMarkSprite::init()
{
    if (!engine::Sprite::init()) {
        return false;
    }
    showPicture(kPassiveImage);
    return true;
}

void QOXPagingNavigationMarkSprite::showPicture(const char* file)
{
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file)) {
        setTexture(texture);
        // Set along with the texture so that the whole picture shows, whatever its size.
        setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
    }
}
