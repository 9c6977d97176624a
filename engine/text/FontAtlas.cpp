/*
 * Maps page ids to counted texture references, so replacing or erasing a page gives up the atlas's
 * hold on the old texture.
 */
#include "engine/text/FontAtlas.h"

namespace engine {

void FontAtlas::setTexture(int page, Texture2D* texture)
{
    if (texture == nullptr) {
        _textures.erase(page);
        return;
    }
    _textures[page] = texture;
}

Texture2D* FontAtlas::getTexture(int page) const
{
    const auto found = _textures.find(page);
    return found == _textures.end() ? nullptr : found->second.get();
}

} // namespace engine
