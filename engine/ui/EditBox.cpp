/*
 * Plays a text field's keyboard without a real one: taps and the simulate calls open it, type into
 * it and close it, and an optional delegate hears of it. The create calls lead to
 * initWithSizeAndBackgroundSprite, which adopts the background and registers the touch listener.
 * Taps and typing open the keyboard through simulateBegin and the return key closes it through
 * simulateEnd, so _editing changes in just those two methods. Both set the flag before they call
 * the delegate and hold a reference to the box meanwhile, because the delegate may call back in or
 * release it.
 */
#include "engine/ui/EditBox.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/scene/DumpText.h"
#include "engine/text/Utf8.h"

#include <new>

namespace engine {
namespace {

// The byte length of the first character of `text` from `pos`: a well-formed UTF-8 sequence
// counts as one character, any other byte as one of its own.
std::size_t characterBytes(const std::string& text, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    } else if (lead >= 0xE0) {
        // Leads from 0xF5 up fail the first test and arrive here, so they need the explicit length
        // 1.
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC2) {
        length = 2;
    }
    // Must come before the loop, which would otherwise read past the end: 0xE2 0x82 at the end of
    // the text asks for three bytes, has two, and counts as 1.
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

} // namespace

EditBox* EditBox::create()
{
    return createWithInit<EditBox>();
}

EditBox* EditBox::create(const Size& size, Scale9Sprite* background)
{
    auto* box = new (std::nothrow) EditBox();
    if (box == nullptr) {
        return nullptr;
    }
    if (!box->initWithSizeAndBackgroundSprite(size, background)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile)
{
    Scale9Sprite* background = Scale9Sprite::create(backgroundFile);
    if (background == nullptr) {
        return nullptr;
    }
    return create(size, background);
}

EditBox::~EditBox() = default;

bool EditBox::init()
{
    return initWithSizeAndBackgroundSprite(Size::ZERO, nullptr);
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* background)
{
    // Checked before anything is changed, so a refused background stays with its present parent.
    if (background != nullptr && background->getParent() != nullptr) {
        Log::error("EditBox", "the background already has a parent");
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    if (background != nullptr) {
        _background = background;
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        addChild(background);
    }
    // Comes after _background is set, because the override below also sizes and centres the
    // background.
    setContentSize(size);

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return containsTouch(touch); };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (containsTouch(touch)) {
            simulateBegin();
        }
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void EditBox::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    if (_background) {
        _background->setPreferredSize(size);
        _background->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    }
}

void EditBox::setFont(const std::string& name, int size)
{
    _fontName = name;
    _fontSize = size;
}

void EditBox::setPlaceholderFont(const std::string& name, int size)
{
    _placeholderFontName = name;
    _placeholderFontSize = size;
}

bool EditBox::containsTouch(const Touch* touch) const
{
    if (touch == nullptr) {
        return false;
    }
    // A box can be visible itself and still be hidden by an ancestor, so the whole parent chain is
    // checked.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    const Size& size = getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

void EditBox::simulateBegin()
{
    if (_editing) {
        return;
    }
    // Set before the delegate is called, so a simulateBegin from inside the callback returns at
    // once.
    _editing = true;
    RefPtr<EditBox> keep(this);
    if (_delegate != nullptr) {
        _delegate->editBoxEditingDidBegin(this);
    }
}

std::size_t EditBox::simulateTyping(const std::string& text)
{
    RefPtr<EditBox> keep(this);
    simulateBegin();
    // Counted after simulateBegin, whose delegate call may have replaced the text. With a maximum
    // of 5 and "abc" in the box, typing "def" appends "de" and returns 2; a text that setText
    // already made too long takes nothing.
    std::size_t length = Utf8::length(_text);
    std::size_t typed = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (_maxLength > 0 && length >= static_cast<std::size_t>(_maxLength)) {
            break;
        }
        const std::size_t bytes = characterBytes(text, pos);
        _text.append(text, pos, bytes);
        pos += bytes;
        ++length;
        ++typed;
    }
    if (typed > 0 && _delegate != nullptr) {
        _delegate->editBoxTextChanged(this, _text);
    }
    return typed;
}

void EditBox::simulateReturn()
{
    if (!_editing) {
        return;
    }
    RefPtr<EditBox> keep(this);
    simulateEnd();
    // Read again after simulateEnd, since the delegate may have detached itself in
    // editBoxEditingDidEnd.
    if (_delegate != nullptr) {
        _delegate->editBoxReturn(this);
    }
}

void EditBox::simulateEnd()
{
    if (!_editing) {
        return;
    }
    _editing = false;
    RefPtr<EditBox> keep(this);
    if (_delegate != nullptr) {
        _delegate->editBoxEditingDidEnd(this);
    }
}

std::string EditBox::getDumpText() const
{
    if (_inputFlag == InputFlag::PASSWORD) {
        return std::string(Utf8::length(_text), '*');
    }
    return _text;
}

std::string EditBox::getDumpExtra() const
{
    std::string extra;
    if (_text.empty()) {
        extra += " placeholder=" + DumpText::quoted(_placeHolder);
    }
    if (_editing) {
        extra += " editing=1";
    }
    return extra;
}

} // namespace engine
