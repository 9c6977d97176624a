/*
 * Runs a push button whose title, colour, label and background can differ per state. The setters
 * write into _looks, one slot per state, and the getters fall back to the NORMAL slot where a
 * state has nothing of its own. Changes end in needsLayout, which shows the current state's nodes,
 * hides the others and sizes the button around them. The touch callbacks keep _isPushed and the
 * highlight in step and send the control events. Label and background nodes are children of the
 * button, shared between slots and removed once no slot uses them.
 */
#include "engine/ui/ControlButton.h"

#include "engine/actions/ScaleTo.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace {

// The label is drawn above the background.
constexpr int kBackgroundZ = 0;
constexpr int kLabelZ = 1;
constexpr float kFallbackFontSize = 12.0f;

// Runs the given initialiser on a new button. A failed one is deleted here and gives null; a
// successful one is autoreleased, so a caller that wants to keep it must retain it or add it to a
// parent.
template <typename Init> ControlButton* makeButton(Init&& init)
{
    auto* button = new (std::nothrow) ControlButton();
    if (button == nullptr) {
        return nullptr;
    }
    if (!init(button)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

} // namespace

ControlButton* ControlButton::create()
{
    return createWithInit<ControlButton>();
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    return makeButton(
        [&](ControlButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, fontName, fontSize); });
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background)
{
    return makeButton([&](ControlButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}

ControlButton* ControlButton::create(Scale9Sprite* background)
{
    return makeButton([&](ControlButton* b) { return b->initWithBackgroundSprite(background); });
}

ControlButton::~ControlButton() = default;

bool ControlButton::init()
{
    return initWithLabelAndBackgroundSprite(nullptr, nullptr);
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background)
{
    // Checked before anything is changed, so a node that belongs to another parent makes the
    // initialisation fail and stays where it is.
    if (!acceptsChild(label, "title label") || !acceptsChild(background, "background")) {
        return false;
    }
    if (!Control::init()) {
        return false;
    }
    setContentSize(Size::ZERO);
    setTitleLabelForState(label, State::NORMAL);
    setBackgroundSpriteForState(background, State::NORMAL);
    // needsLayout writes the stored title and colour onto the label, so the label's own are copied
    // into the NORMAL slot first; otherwise the first layout would overwrite them.
    if (auto* text = dynamic_cast<Label*>(label)) {
        setTitleForState(text->getString(), State::NORMAL);
        setTitleColorForState(text->getColor(), State::NORMAL);
    }
    // The setters above also call needsLayout, which returns early until this is set, so the first
    // real layout sees the complete look.
    _ready = true;
    needsLayout();
    return true;
}

bool ControlButton::initWithTitleAndFontNameAndFontSize(const std::string& title, const std::string& fontName,
                                                        float fontSize)
{
    Label* label = makeLabel(title, fontName, fontSize);
    if (label == nullptr) {
        return false;
    }
    return initWithLabelAndBackgroundSprite(label, nullptr);
}

bool ControlButton::initWithBackgroundSprite(Scale9Sprite* background)
{
    return initWithLabelAndBackgroundSprite(nullptr, background);
}

Label* ControlButton::makeLabel(const std::string& text, const std::string& fontName, float fontSize)
{
    if (Label::isFontFile(fontName)) {
        return Label::createWithTTF(text, fontName, fontSize);
    }
    return Label::createWithSystemFont(text, fontName, fontSize);
}

// Maps a single state bit to its slot: DISABLED (4) gives 2 and SELECTED (8) gives 3. NORMAL and
// any combination of bits give slot 0, so a getter asked about several states at once answers for
// NORMAL.
int ControlButton::indexOf(int stateBit)
{
    switch (stateBit) {
    case static_cast<int>(State::HIGH_LIGHTED):
        return 1;
    case static_cast<int>(State::DISABLED):
        return 2;
    case static_cast<int>(State::SELECTED):
        return 3;
    default:
        return 0;
    }
}

const ControlButton::Look& ControlButton::lookOf(State state) const
{
    return _looks[static_cast<std::size_t>(indexOf(static_cast<int>(state)))];
}

// Calls f on the slot of each bit set in the mask. SELECTED is the highest state flag and bounds
// the loop; a new state would need a higher bound, a case in indexOf and a slot in _looks.
template <typename F> void ControlButton::forEachState(State states, F&& f)
{
    for (int bit = 1; bit <= static_cast<int>(State::SELECTED); bit <<= 1) {
        if ((static_cast<int>(states) & bit) != 0) {
            f(_looks[static_cast<std::size_t>(indexOf(bit))]);
        }
    }
}

bool ControlButton::acceptsChild(const Node* node, const char* what) const
{
    // Null is accepted because it clears a slot, and a child of this button because one node may
    // serve several states.
    if (node == nullptr || node->getParent() == nullptr || node->getParent() == this) {
        return true;
    }
    Log::error("ControlButton", std::string("a ") + what + " that already has a parent cannot be used");
    return false;
}

bool ControlButton::isUsed(const Node* node) const
{
    return std::any_of(_looks.begin(), _looks.end(),
                       [node](const Look& look) { return look.label.get() == node || look.background.get() == node; });
}

void ControlButton::adopt(Node* node, int z)
{
    // A node that is already a child is not added again and keeps its z order.
    if (node != nullptr && node->getParent() == nullptr) {
        addChild(node, z);
    }
}

void ControlButton::dropUnused(Node* node)
{
    // The slots must already hold their new values when this runs, since isUsed decides by them
    // whether the node stays.
    if (node != nullptr && node->getParent() == this && !isUsed(node)) {
        removeChild(node, true);
    }
}

// ---- titles -------------------------------------------------------------------------------------

void ControlButton::setTitleForState(const std::string& title, State state)
{
    // A button made without a label gets one in the default system font, so its title shows.
    if (!_looks[0].label) {
        // The label goes into the NORMAL slot whichever state was asked for, because the other
        // states fall back to it.
        if (Label* label = Label::create()) {
            setTitleLabelForState(label, State::NORMAL);
        }
    }
    forEachState(state, [&](Look& look) {
        look.hasTitle = true;
        look.title = title;
    });
    needsLayout();
}

std::string ControlButton::getTitleForState(State state) const
{
    const Look& look = lookOf(state);
    // The flag, not the text, marks an override, so a state can be given an empty title of its own
    // while NORMAL has one.
    return look.hasTitle ? look.title : lookOf(State::NORMAL).title;
}

void ControlButton::setTitleColorForState(const Color3B& color, State state)
{
    forEachState(state, [&](Look& look) {
        look.hasColor = true;
        look.color = color;
    });
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(State state) const
{
    const Look& look = lookOf(state);
    return look.hasColor ? look.color : lookOf(State::NORMAL).color;
}

void ControlButton::setTitleLabelForState(Node* label, State state)
{
    if (!acceptsChild(label, "title label")) {
        return;
    }
    // These references keep the new label and the replaced ones alive while the slots and the
    // child list change.
    RefPtr<Node> keep(label);
    std::vector<RefPtr<Node>> old;
    forEachState(state, [&](Look& look) {
        old.push_back(look.label);
        look.label = label;
    });
    adopt(label, kLabelZ);
    // A label that served several of the states appears here more than once. After its removal it
    // is no longer this button's child, so dropUnused skips the repeats.
    for (const RefPtr<Node>& node : old) {
        dropUnused(node.get());
    }
    needsLayout();
}

Node* ControlButton::getTitleLabelForState(State state) const
{
    const Look& look = lookOf(state);
    return look.label ? look.label.get() : lookOf(State::NORMAL).label.get();
}

void ControlButton::setTitleTTFForState(const std::string& fontFile, State state)
{
    if (fontFile.empty()) {
        Log::error("ControlButton", "setTitleTTFForState needs a font file");
        return;
    }
    float size = kFallbackFontSize;
    // The new label takes over the size of the one now shown for the state, which may be NORMAL's;
    // a node that is not a Label leaves the fallback size.
    if (auto* current = dynamic_cast<Label*>(getTitleLabelForState(state))) {
        size = current->getSystemFontSize();
    }
    Label* label = Label::createWithTTF(getTitleForState(state), fontFile, size);
    // A label that could not be created leaves the state's present one in place.
    if (label != nullptr) {
        setTitleLabelForState(label, state);
    }
}

std::string ControlButton::getTitleTTFForState(State state) const
{
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label != nullptr && label->isTTF() ? label->getSystemFontName() : std::string();
}

void ControlButton::setTitleTTFSizeForState(float size, State state)
{
    forEachState(state, [&](Look& look) {
        // Resizes the label in place, so it changes for the states that share it: a size set for
        // SELECTED without a label of its own also alters NORMAL's. setTitleTTFForState instead
        // gives the state a new label.
        Node* shown = look.label ? look.label.get() : _looks[0].label.get();
        if (auto* label = dynamic_cast<Label*>(shown)) {
            label->setSystemFontSize(size);
        }
    });
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(State state) const
{
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label != nullptr ? label->getSystemFontSize() : 0.0f;
}

void ControlButton::setTitleBMFontForState(const std::string& fntFile, State state)
{
    Label* label = Label::createWithBMFont(fntFile, getTitleForState(state));
    if (label != nullptr) {
        setTitleLabelForState(label, state);
    }
}

std::string ControlButton::getTitleBMFontForState(State state) const
{
    auto* label = dynamic_cast<Label*>(getTitleLabelForState(state));
    return label != nullptr && label->isBMFont() ? label->getBMFontFilePath() : std::string();
}

// ---- backgrounds --------------------------------------------------------------------------------

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, State state)
{
    if (!acceptsChild(sprite, "background")) {
        return;
    }
    // Works as setTitleLabelForState does: hold references, fill the slots, adopt the new node,
    // then drop the replaced ones no slot uses.
    RefPtr<Scale9Sprite> keep(sprite);
    std::vector<RefPtr<Scale9Sprite>> old;
    forEachState(state, [&](Look& look) {
        old.push_back(look.background);
        look.background = sprite;
    });
    adopt(sprite, kBackgroundZ);
    for (const RefPtr<Scale9Sprite>& node : old) {
        dropUnused(node.get());
    }
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, State state)
{
    // A null frame clears the slot, and the state then shows NORMAL's background.
    setBackgroundSpriteForState(frame != nullptr ? Scale9Sprite::createWithSpriteFrame(frame) : nullptr, state);
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(State state) const
{
    const Look& look = lookOf(state);
    return look.background ? look.background.get() : lookOf(State::NORMAL).background.get();
}

// ---- size and behaviour -------------------------------------------------------------------------

void ControlButton::setPreferredSize(const Size& size)
{
    _preferredSize = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust)
{
    _adjustBackgroundImage = adjust;
    needsLayout();
}

void ControlButton::setMargins(float horizontal, float vertical)
{
    _marginH = horizontal;
    _marginV = vertical;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Vec2& anchor)
{
    _labelAnchorPoint = anchor;
    needsLayout();
}

void ControlButton::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // Disabling during a press drops the press, so the later end or cancel of that touch returns
    // early and sends no event.
    if (!enabled && _isPushed) {
        _isPushed = false;
        setHighlighted(false);
    }
}

void ControlButton::setHighlighted(bool highlighted)
{
    Control::setHighlighted(highlighted);
    if (!_zoomOnTouchDown) {
        return;
    }
    // An earlier zoom still running would compete with the new one for the scale, so it is stopped
    // first.
    stopActionByTag(ZOOM_ACTION_TAG);
    // Only an enabled, unselected button grows; otherwise the zoom leads back to 1. setEnabled
    // stores its flag before calling this, so a button disabled while pressed shrinks back.
    const float scale = highlighted && isEnabled() && !isSelected() ? _scaleRatio : 1.0f;
    Action* zoom = ScaleTo::create(ZOOM_DURATION, scale);
    if (zoom != nullptr) {
        zoom->setTag(ZOOM_ACTION_TAG);
        runAction(zoom);
    }
}

void ControlButton::needsLayout()
{
    if (!_ready) {
        return;
    }
    const State state = getState();
    Node* label = getTitleLabelForState(state);
    Scale9Sprite* background = getBackgroundSpriteForState(state);
    // Nodes are compared by pointer, so one that is shared between states and in use now is not
    // hidden.
    for (const Look& look : _looks) {
        if (look.label && look.label.get() != label) {
            look.label->setVisible(false);
        }
        if (look.background && look.background.get() != background) {
            look.background->setVisible(false);
        }
    }

    Size titleSize;
    if (label != nullptr) {
        if (auto* text = dynamic_cast<Label*>(label)) {
            // The text must be set before the content size is read below, or the button would be
            // fitted to the previous title.
            text->setString(getTitleForState(state));
        }
        label->setColor(getTitleColorForState(state));
        label->setAnchorPoint(_labelAnchorPoint);
        label->setVisible(true);
        const Size& size = label->getContentSize();
        // The absolute value keeps a label mirrored by a negative scale from giving a negative
        // size.
        titleSize = Size(size.width * std::fabs(label->getScaleX()), size.height * std::fabs(label->getScaleY()));
    }

    // The preferred size comes first, and an axis of 0 or less takes the background's original
    // size. With adjusting on, the title and its margins then set a minimum: no preferred size, a
    // 40 x 30 picture, a 60 x 20 title and margins of 8 and 2 give 76 x 30, since 60 + 16 exceeds
    // 40 but 20 + 4 does not exceed 30.
    Size size = _preferredSize;
    if ((size.width <= 0.0f || size.height <= 0.0f) && background != nullptr) {
        const Size picture = background->getOriginalSize();
        size = Size(size.width > 0.0f ? size.width : picture.width, size.height > 0.0f ? size.height : picture.height);
    }
    const bool hasTitle = titleSize.width > 0.0f || titleSize.height > 0.0f;
    if (_adjustBackgroundImage && hasTitle) {
        size.width = std::max(size.width, titleSize.width + 2.0f * _marginH);
        size.height = std::max(size.height, titleSize.height + 2.0f * _marginV);
    } else if (size.width <= 0.0f && size.height <= 0.0f) {
        size = titleSize;
    }
    setContentSize(size);

    if (background != nullptr) {
        background->setAnchorPoint(Vec2(0.5f, 0.5f));
        background->setPreferredSize(size);
        background->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
        background->setVisible(true);
    }
    if (label != nullptr) {
        // The same fraction serves as the label's anchor and as its place in the button: x = 0
        // puts left edge on left edge, 0.5 centres it and 1 puts right edge on right edge.
        label->setPosition(Vec2(size.width * _labelAnchorPoint.x, size.height * _labelAnchorPoint.y));
    }
}

// ---- touches ------------------------------------------------------------------------------------

bool ControlButton::onTouchBegan(Touch* touch, Event*)
{
    // While one touch holds the button, _isPushed turns a second one away.
    if (_isPushed || !isEnabled() || !hasVisibleParents() || !isTouchInside(touch)) {
        return false;
    }
    // Set before the handlers run, so one that disables the button lets setEnabled see the press
    // and end it.
    _isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(EventType::TOUCH_DOWN);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch, Event*)
{
    if (!_isPushed || !isEnabled()) {
        return;
    }
    // The highlight doubles as the memory of whether the touch was inside at the last move.
    // Leaving sends DRAG_EXIT, further moves outside DRAG_OUTSIDE, coming back DRAG_ENTER and
    // further moves inside DRAG_INSIDE.
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(EventType::DRAG_ENTER);
    } else if (inside) {
        sendActionsForControlEvents(EventType::DRAG_INSIDE);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(EventType::DRAG_EXIT);
    } else {
        sendActionsForControlEvents(EventType::DRAG_OUTSIDE);
    }
}

void ControlButton::onTouchEnded(Touch* touch, Event*)
{
    if (!_isPushed) {
        return;
    }
    // The press is over before the handlers are called, so they find the button released and may
    // change its state.
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? EventType::TOUCH_UP_INSIDE : EventType::TOUCH_UP_OUTSIDE);
}

void ControlButton::onTouchCancelled(Touch*, Event*)
{
    if (!_isPushed) {
        return;
    }
    // A cancelled touch ends the press the same way, but its position is not tested and a single
    // event reports it.
    _isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(EventType::TOUCH_CANCEL);
}

} // namespace engine
