/*
 * Puts pictures, numbers and texts on widgets that may be missing. The picture helpers differ in
 * how much of the sprite they reset, and the rarity frame builds on the lighter one, show.
 */
#include "QOX/Common/QOXWidgetFill.h"

#include "engine/scene/BlendFunc.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

bool QOXWidgetFill::reinitialise(engine::Sprite* sprite, const std::string& file)
{
    // A picture that does not load fails the init before the sprite is touched.
    return sprite != nullptr && sprite->initWithFile(file);
}

bool QOXWidgetFill::show(engine::Sprite* sprite, const std::string& file)
{
    if (sprite == nullptr) {
        return false;
    }
    // Loading through the cache first reveals a failure while the sprite is still unchanged.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        return false;
    }
    sprite->setTexture(file);
    return true;
}

void QOXWidgetFill::showNumber(engine::Label* label, int value)
{
    if (label != nullptr) {
        label->setString(std::to_string(value));
    }
}

void QOXWidgetFill::showText(engine::Label* label, const std::string& text)
{
    if (label == nullptr) {
        return;
    }
    if (text.empty()) {
        // The old string stays on the hidden label until a later text replaces it.
        label->setVisible(false);
        return;
    }
    label->setString(text);
    label->setVisible(true);
}

void QOXWidgetFill::showRarityFrame(engine::Sprite* frame, int rare)
{
    if (frame == nullptr) {
        return;
    }
    // Rarity 5 uses ev_bg5.png, while 1, 2 and 3 share ev_bg3.png and its blending.
    if (rare > 3) {
        show(frame, kRarityFramePrefix + std::to_string(rare) + ".png");
        return;
    }
    show(frame, std::string(kRarityFramePrefix) + "3.png");
    frame->setBlendFunc(engine::BlendFunc{engine::BlendFunc::ONE, engine::BlendFunc::DST_COLOR});
}
