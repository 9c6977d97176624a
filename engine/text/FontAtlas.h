#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <cstddef>
#include <map>

namespace engine {

// The page textures of a bitmap font, by page id. Holding an atlas keeps its pages loaded even
// when the texture cache sweeps unused textures.
class FontAtlas : public Ref {
public:
    FontAtlas() = default;

    // Replaces the page's texture; a null texture removes the page.
    void setTexture(int page, Texture2D* texture);
    // nullptr for a page the atlas does not have.
    Texture2D* getTexture(int page) const;
    std::size_t getTextureCount() const { return _textures.size(); }

private:
    std::map<int, RefPtr<Texture2D>> _textures;
};

} // namespace engine
