/*
 * Changes a sprite's picture as the last step only, after the name has been checked, resolved and
 * loaded, so each failure leaves the old texture in place. The server variants add the folder and
 * end in setPicture, which checks the joined name again.
 */
#include "Battle/Result/Base/BattleResultPicture.h"

#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "BattleResultPicture";

} // namespace

bool BattleResultPicture::setServerPicture(engine::Sprite* sprite, const std::string& path)
{
    // The server's part is checked on its own too: "/etc/x" must not pass as "phtml//etc/x".
    if (!ResourceNameCheck::isSafeName(path)) {
        engine::Log::warning(kTag, "left the layout's picture for a refused picture path");
        return false;
    }
    return setPicture(sprite, std::string(kFolder) + path);
}

bool BattleResultPicture::setPvPPicture(engine::Sprite* sprite, const std::string& path)
{
    // An empty path never reaches the server check, while "a/b.png" goes on to become
    // "phtml/a/b.png".
    return path.empty() ? setPicture(sprite, kEmptyPicture) : setServerPicture(sprite, path);
}

bool BattleResultPicture::setPicture(engine::Sprite* sprite, const std::string& file)
{
    if (sprite == nullptr) {
        return false;
    }
    const std::string resolved = ResourceNameCheck::resolve(file);
    // An empty result covers both a refused and a missing name, so the log line cannot tell which
    // it was.
    if (resolved.empty()) {
        engine::Log::warning(kTag, "left the layout's picture for a refused or missing picture");
        return false;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(resolved);
    if (texture == nullptr) {
        return false;
    }
    sprite->setTexture(texture);
    return true;
}
