#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

// A named piece of a texture: the rectangle the picture occupies in the texture, whether it is
// stored there turned 90 degrees clockwise (a packed sheet does that to save room), and, for a
// picture whose transparent border was trimmed away when it was packed, its untrimmed size and the
// offset of the trimmed rectangle's centre from the untrimmed centre. Values are in points; the
// ...InPixels forms multiply by the director's content scale factor.
class SpriteFrame : public Ref {
public:
    // The image file's texture through the texture cache; nullptr when it does not load.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // nullptr for a null texture.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    SpriteFrame() = default;

    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    // A new autoreleased frame with the same texture and values.
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return _texture.get(); }
    void setTexture(Texture2D* texture) { _texture = texture; }

    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    Rect getRectInPixels() const;
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    Vec2 getOffsetInPixels() const;
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }
    Size getOriginalSizeInPixels() const;

private:
    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace engine
