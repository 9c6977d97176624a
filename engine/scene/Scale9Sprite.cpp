/*
 * Cuts a picture into a three by three grid and lays it out over the node's content size, so that
 * borders keep their size while the middle takes up the rest. The file and frame-name factories
 * end in initWithSpriteFrame, which stores the cap insets and the frame. The insets are kept as
 * one raw rect in picture space and are clamped to the current frame whenever they are read.
 * getSlices computes the pairs of texture and node rectangles from these on each call, so nothing
 * has to be refreshed after a change.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <new>
#include <utility>

namespace engine {
namespace {

// Splits `length` between two borders and a middle: the borders keep their size while they fit,
// and shrink in proportion when they do not.
struct Span {
    float first = 0.0f;
    float middle = 0.0f;
    float last = 0.0f;
};

Span layoutSpan(float length, float first, float last)
{
    const float borders = first + last;
    if (length >= borders) {
        return {first, length - borders, last};
    }
    // The length is below the borders here, so this catches an empty or negative length and keeps
    // a zero divisor out of the next step; the span is then all zeros.
    if (borders <= 0.0f || length <= 0.0f) {
        return {};
    }
    // Length 25 with borders 20 and 30 gives k = 0.5 and so 10, 0, 15, while length 100 takes the
    // earlier return with 20, 50, 30.
    const float k = length / borders;
    return {first * k, 0.0f, last * k};
}

} // namespace

// The create functions differ only in the init step they hand in, so allocation is written once.
template <typename Init> Scale9Sprite* Scale9Sprite::make(Init&& init)
{
    return finishCreate(new (std::nothrow) Scale9Sprite(), std::forward<Init>(init));
}

Scale9Sprite* Scale9Sprite::create()
{
    return make([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename)
{
    return make([&](Scale9Sprite* s) { return s->initWithFile(filename, Rect::ZERO, Rect::ZERO); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets)
{
    return make([&](Scale9Sprite* s) { return s->initWithFile(filename, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& filename)
{
    return make([&](Scale9Sprite* s) { return s->initWithFile(filename, Rect::ZERO, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    return make([&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

bool Scale9Sprite::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// A zero rect means the whole image.
bool Scale9Sprite::initWithFile(const std::string& filename, const Rect& rect, const Rect& capInsets)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        return false;
    }
    const Rect picture = rect.equals(Rect::ZERO) ? Rect(Vec2::ZERO, texture->getContentSize()) : rect;
    return initWithSpriteFrame(SpriteFrame::createWithTexture(texture, picture), capInsets);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets)
{
    if (frame == nullptr) {
        Log::error("Scale9Sprite", "a nine-slice sprite needs a sprite frame");
        return false;
    }
    // The qualified call runs exactly this class's init, even where a subclass overrides it.
    if (!Scale9Sprite::init()) {
        return false;
    }
    _capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets)
{
    // A null frame from the lookup needs no check here, since initWithSpriteFrame refuses it with
    // a log line.
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr) {
        Log::error("Scale9Sprite", "setSpriteFrame without a frame");
        return;
    }
    // Must be read before the assignment. Only the first frame sets the content size; a later one
    // keeps the size the node has by then, and keeps the stored cap insets too.
    const bool first = !_frame;
    _frame = frame;
    if (first) {
        setContentSize(getOriginalSize());
    }
}

Size Scale9Sprite::getOriginalSize() const
{
    return _frame ? _frame->getRect().size : Size::ZERO;
}

Rect Scale9Sprite::getEffectiveCapInsets() const
{
    const Size original = getOriginalSize();
    // A zero rect stands for insets not given, and the picture is cut into equal thirds: 90 x 60
    // gives (30, 20, 30, 20).
    if (_capInsets.equals(Rect::ZERO)) {
        return Rect(original.width / 3.0f, original.height / 3.0f, original.width / 3.0f, original.height / 3.0f);
    }
    // The origin is clamped first so that the room left for the size is never negative, as
    // std::clamp needs its bounds in order. In a picture 40 wide, x = 30 with width 20 becomes
    // width 10, leaving a right border of 0.
    const float x = std::clamp(_capInsets.origin.x, 0.0f, original.width);
    const float y = std::clamp(_capInsets.origin.y, 0.0f, original.height);
    const float w = std::clamp(_capInsets.size.width, 0.0f, original.width - x);
    const float h = std::clamp(_capInsets.size.height, 0.0f, original.height - y);
    return Rect(x, y, w, h);
}

float Scale9Sprite::getInsetLeft() const
{
    return getEffectiveCapInsets().origin.x;
}

float Scale9Sprite::getInsetTop() const
{
    return getEffectiveCapInsets().origin.y;
}

float Scale9Sprite::getInsetRight() const
{
    const Rect cap = getEffectiveCapInsets();
    return getOriginalSize().width - cap.getMaxX();
}

float Scale9Sprite::getInsetBottom() const
{
    const Rect cap = getEffectiveCapInsets();
    return getOriginalSize().height - cap.getMaxY();
}

void Scale9Sprite::setInsets(float left, float top, float right, float bottom)
{
    const Size original = getOriginalSize();
    // The far insets are turned into a size using the current frame, so a frame should be set
    // first. At width 30, left 5 and right 10 store width 15. Left 20 and right 20 store -10,
    // which reads back as 0, so the right inset then reads as 10.
    _capInsets = Rect(left, top, original.width - left - right, original.height - top - bottom);
}

void Scale9Sprite::setInsetLeft(float inset)
{
    // The other three are read back in their effective form and stored, so one call makes implied
    // thirds explicit: at width 90, a left inset of 10 leaves the right at 30 and the middle at
    // 50.
    setInsets(inset, getInsetTop(), getInsetRight(), getInsetBottom());
}

void Scale9Sprite::setInsetTop(float inset)
{
    setInsets(getInsetLeft(), inset, getInsetRight(), getInsetBottom());
}

void Scale9Sprite::setInsetRight(float inset)
{
    setInsets(getInsetLeft(), getInsetTop(), inset, getInsetBottom());
}

void Scale9Sprite::setInsetBottom(float inset)
{
    setInsets(getInsetLeft(), getInsetTop(), getInsetRight(), inset);
}

std::array<Scale9Sprite::Slice, 9> Scale9Sprite::getSlices() const
{
    const Size original = getOriginalSize();
    const Size preferred = getContentSize();
    const Rect cap = getEffectiveCapInsets();
    const float left = cap.origin.x;
    const float right = original.width - cap.getMaxX();
    const float top = cap.origin.y;
    const float bottom = original.height - cap.getMaxY();

    const Span columns = layoutSpan(preferred.width, left, right);
    // Bottom goes in first because node rows count upwards; the arrays below depend on this order.
    const Span rows = layoutSpan(preferred.height, bottom, top);
    // Node space, y up: the bottom row comes first.
    const float nodeX[3] = {0.0f, columns.first, columns.first + columns.middle};
    const float nodeW[3] = {columns.first, columns.middle, columns.last};
    const float nodeY[3] = {0.0f, rows.first, rows.first + rows.middle};
    const float nodeH[3] = {rows.first, rows.middle, rows.last};
    // Picture space, y down: the bottom row is the last band of the picture.
    const float picX[3] = {0.0f, left, cap.getMaxX()};
    const float picW[3] = {left, cap.size.width, right};
    // For height 60 with top 10 and bottom 20, the bands start at 40, 10 and 0 with heights 20, 30
    // and 10.
    const float picY[3] = {cap.getMaxY(), top, 0.0f};
    const float picH[3] = {bottom, cap.size.height, top};

    std::array<Slice, 9> slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Index 0 is the bottom left, 4 the centre and 8 the top right. Slices without area
            // stay in the array, so the positions hold. When borders shrink, only the node rect
            // does; the texture rect still covers the full border.
            Slice& slice = slices[static_cast<std::size_t>(row * 3 + column)];
            slice.textureRect = Rect(picX[column], picY[row], picW[column], picH[row]);
            slice.rect = Rect(nodeX[column], nodeY[row], nodeW[column], nodeH[row]);
        }
    }
    return slices;
}

std::string Scale9Sprite::getDumpExtra() const
{
    // Writes the rect as stored, not the clamped one, so implied thirds show as a zero rect.
    return " capInsets=" + DumpText::rect(_capInsets);
}

} // namespace engine
