#include "QOX/Event/QOXEventRewardMemberFill.h"

#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/text/Label.h"

void QOXEventRewardMemberFill::picture(engine::Sprite* sprite, const std::string& path, const char* tag)
{
    if (sprite == nullptr || path.empty()) {
        return;
    }
    // Loaded by the checked name, not the file found, so what the screen records does not depend
    // on where the app is installed.
    if (ResourceNameCheck::resolve(path).empty() || engine::TextureCache::getInstance()->addImage(path) == nullptr) {
        engine::Log::warning(tag, "the picture \"" + path + "\" is refused or does not load; the shown one stays");
        return;
    }
    sprite->setTexture(path);
}

void QOXEventRewardMemberFill::text(engine::Label* label, const std::string& text)
{
    if (label != nullptr && !text.empty()) {
        label->setString(text);
    }
}
