#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

class SpriteBatchNode;

// A node that shows a rectangle of a texture. Its content size is the picture's untrimmed size;
// for a frame whose transparent border was trimmed off, the offset position says where the kept
// rectangle's bottom-left corner sits inside that content (mirrored by the flips). The texture rect
// is in points; a rotated rect is stored in the texture turned 90 degrees clockwise.
class Sprite : public Node {
public:
    // An empty sprite: no texture, zero rect.
    static Sprite* create();
    // The whole image (or the given rect of it) through the texture cache; nullptr when the image
    // does not load.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    // nullptr for a null texture.
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // nullptr for a null frame or a name the sprite-frame cache does not hold.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // The init... functions call Sprite::init() itself, so a subclass's init() may call them.
    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);

    // Changes only the texture; the rect stays.
    virtual void setTexture(Texture2D* texture);
    // The image's texture with the rect of the whole image. A file that does not load leaves the
    // sprite as it was (with one log line from the texture cache).
    virtual void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }

    // The rect with its own size as the untrimmed size.
    virtual void setTextureRect(const Rect& rect);
    // Sets the content size to the untrimmed size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // Texture, rect, rotation, offset and untrimmed size of the frame; null is refused with a log
    // line. Animate calls it each time a frame is due.
    void setSpriteFrame(SpriteFrame* frame) override;
    // A name the sprite-frame cache does not hold leaves the sprite as it was.
    virtual void setSpriteFrame(const std::string& spriteFrameName);
    // A new autoreleased frame of what the sprite shows now; nullptr without a texture.
    SpriteFrame* getSpriteFrame() const;
    // True when the sprite shows that frame's texture and rect.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    virtual void setFlippedX(bool flippedX);
    virtual void setFlippedY(bool flippedY);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    virtual void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The batch node the sprite is a child of, or null.
    SpriteBatchNode* getBatchNode() const;

    std::string getDumpClassName() const override { return "Sprite"; }
    // " image=\"<name>\"" when the sprite was last given a file or frame by name.
    std::string getDumpExtra() const override;

protected:
    Sprite() = default;

private:
    template <typename Init> static Sprite* make(Init&& init);
    void updateOffsetPosition();

    RefPtr<Texture2D> _texture;
    Rect _rect;
    bool _rectRotated = false;
    // The trimmed rect's centre relative to the untrimmed centre, unflipped.
    Vec2 _unflippedOffsetFromCenter;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    std::string _imageName;
};

} // namespace engine
