#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

class Image;

// An off-screen picture that nodes are drawn into: begin() (or beginWithClear), visit the nodes
// through getRenderer(), end(). Its sprite shows the picture; as with any texture drawn to, the
// picture is upside down, so the sprite is flipped vertically. Nothing is rasterised here, so the
// pixels are the last clear colour (transparent black at first); the renderer counts what was
// drawn into the texture since the last begin.
class RenderTexture : public Node {
public:
    // Width and height in points; the texture has that size times the content scale factor in
    // pixels. nullptr for a size out of range.
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format);
    // The depth-stencil format is the GL number (0 for none, 33189 for a 16-bit depth buffer ...).
    static RenderTexture* create(int width, int height, Texture2D::PixelFormat format, unsigned int depthStencilFormat);

    virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                        unsigned int depthStencilFormat = 0);

    Sprite* getSprite() const { return _sprite.get(); }
    void setSprite(Sprite* sprite) { _sprite = sprite; }
    unsigned int getDepthStencilFormat() const { return _depthStencilFormat; }

    // Starts drawing into the texture; a second begin before end is refused with a log line.
    virtual void begin();
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    // An end without a begin is refused with a log line.
    virtual void end();
    bool isDrawing() const { return _drawing; }
    // Clears the picture at once (a begin, the clear and an end).
    void clear(float r, float g, float b, float a);
    const Color4B& getClearColor() const { return _clearColor; }
    // What nodes drawn into the texture are visited through.
    NullRenderer& getRenderer() { return _renderer; }

    // A new image of the picture (the caller releases it), RGBA rows from the top, at the
    // texture's pixel size.
    Image* newImage() const;
    // Saves the picture as a PNG of the texture's pixel size (without alpha unless isRGBA). A
    // relative name is taken under the writable path. False, with one log line, when the name
    // does not end in ".png" or the file cannot be written.
    bool saveToFile(const std::string& fileName, bool isRGBA = true) const;

    std::string getDumpClassName() const override { return "RenderTexture"; }
    // " texture=(<pixels wide>,<pixels high>)".
    std::string getDumpExtra() const override;

protected:
    RenderTexture() = default;

private:
    static Color4B toColor4B(float r, float g, float b, float a);

    RefPtr<Sprite> _sprite;
    unsigned int _depthStencilFormat = 0;
    Color4B _clearColor{0, 0, 0, 0};
    bool _drawing = false;
    NullRenderer _renderer;
};

} // namespace engine
