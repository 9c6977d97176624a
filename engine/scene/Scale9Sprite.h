#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <array>
#include <string>

namespace engine {

// A nine-slice sprite: a picture cut by its cap insets into three columns and three rows, which
// stretches to any preferred size by stretching the middle column and row only, so borders and
// corners keep their look.
//
// The cap insets are the middle rectangle in the picture's own space (origin at the picture's
// top-left corner, y down), so x is the left border's width and y the top border's height. The
// zero rectangle means the middle third each way. When the preferred size is narrower (lower) than
// the two borders together, the borders shrink in proportion and the middle vanishes.
class Scale9Sprite : public Node {
public:
    // One of the nine pieces: the part of the picture it shows (picture space, as the cap insets)
    // and the rectangle it fills in the node (node space, y up).
    struct Slice {
        Rect textureRect;
        Rect rect;
    };

    // Without a picture; it takes one with setSpriteFrame.
    static Scale9Sprite* create();
    // The whole image (or the rect of it) through the texture cache; nullptr when it does not load.
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& filename);
    // nullptr for a null frame or a name the sprite-frame cache does not hold.
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);

    bool init() override;
    virtual bool initWithFile(const std::string& filename, const Rect& rect, const Rect& capInsets);
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    virtual bool initWithSpriteFrameName(const std::string& name, const Rect& capInsets);

    // A new picture; the cap insets stay, and the preferred size becomes the picture's size only
    // when there was no picture before. Null is refused with a log line.
    void setSpriteFrame(SpriteFrame* frame) override;
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    // The picture's size (the frame's rect size); zero without a picture.
    Size getOriginalSize() const;

    // The preferred size is the content size.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    // As given; getEffectiveCapInsets() resolves the zero rectangle and keeps it inside the picture.
    void setCapInsets(const Rect& capInsets) { _capInsets = capInsets; }
    const Rect& getCapInsets() const { return _capInsets; }
    Rect getEffectiveCapInsets() const;
    // The border widths; setting one keeps the other three.
    float getInsetLeft() const;
    float getInsetTop() const;
    float getInsetRight() const;
    float getInsetBottom() const;
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);

    // The nine pieces for the current preferred size, bottom row first, each row left to right:
    // bottom-left, bottom, bottom-right, left, centre, right, top-left, top, top-right.
    std::array<Slice, 9> getSlices() const;

    std::string getDumpClassName() const override { return "Scale9Sprite"; }
    // " capInsets=(x,y,w,h)" as given.
    std::string getDumpExtra() const override;

protected:
    Scale9Sprite() = default;

private:
    template <typename Init> static Scale9Sprite* make(Init&& init);
    void setInsets(float left, float top, float right, float bottom);

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
};

} // namespace engine
