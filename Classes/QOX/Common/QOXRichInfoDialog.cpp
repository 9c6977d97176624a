/*
 * Fills a dialog with rich text and buttons and then fits the frame around them. The setup call
 * runs three steps in order, because the last one measures what the first two put in place. The
 * button row, the frame and the touch rule live in a shared parts object, to which this class
 * hands the matching layout names. Presses are passed on to the observer, if there is one, and the
 * dialog does not close itself on them.
 */
#include "QOX/Common/QOXRichInfoDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWRichText.h"
#include "QOX/Common/QOXRichInfoDialogLoader.h"
#include "QOX/Common/QOXRichInfoDialogObserver.h"

#include "engine/base/Array.h"
#include "engine/layout/AnimationManager.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"

QOXRichInfoDialog::~QOXRichInfoDialog() = default;

QOXRichInfoDialog* QOXRichInfoDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXRichInfoDialog>(kLayoutFile, kLoaderName, QOXRichInfoDialogLoader::create(),
                                                           false);
}

bool QOXRichInfoDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "ContainerNode") {
        _containerNode = node;
        return true;
    }
    if (memberName == "TextNode") {
        _textNode = node;
        return true;
    }
    if (memberName == "CloseButton") {
        MemberBinding::bindAs(_closeButton, node, kLoaderName, memberName);
        return true;
    }
    // These two nodes belong to the parts object, so its answer is returned as it is.
    if (memberName == QOXDialogParts::kMenuNodeName || memberName == QOXDialogParts::kBGFrameName) {
        return _parts.assign(memberName, node, kLoaderName);
    }
    return false;
}

engine::MenuItemHandler QOXRichInfoDialog::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXRichInfoDialog::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfCloseButton") {
        return {};
    }
    return [this](engine::Ref* sender, int event) { actionOfCloseButton(sender, event); };
}

void QOXRichInfoDialog::setup(const std::string& markup, engine::Array* items, float padding)
{
    // The view comes last: it reads the rendered height of the text and the children of the menu
    // node.
    setupText(markup);
    setupMenuItems(items, padding);
    setupView();
}

void QOXRichInfoDialog::setupText(const std::string& markup)
{
    if (!_textNode) {
        return;
    }
    // This is a plain pointer to a child of the text node, so it is cleared before the child is
    // removed. It also stays null on the early returns below, which setupView takes as a dialog
    // without text.
    _richText = nullptr;
    _textNode->removeAllChildren();
    if (markup.empty()) {
        return;
    }
    KWRichText* text = KWRichText::createWithXML(markup);
    if (text == nullptr) {
        return;
    }
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The text takes its size from the text node and must have it before it is formatted; the
    // position then centres it on the node's width.
    text->setContentSize(_textNode->getContentSize());
    text->ignoreContentAdaptWithSize(false);
    text->formatText();
    text->setPosition(engine::Vec2(_textNode->getContentSize().width / 2.0f, 0.0f));
    _textNode->addChild(text);
    _richText = text;
}

void QOXRichInfoDialog::setupMenuItems(engine::Array* items, float padding)
{
    engine::Node* menuNode = _parts.getMenuNode();
    if (menuNode == nullptr) {
        return;
    }
    // No items means an emptied menu node, for which setupView reserves the fixed height of 40.
    if (items == nullptr || items->count() == 0) {
        menuNode->removeAllChildren();
        return;
    }
    _parts.setupMenuItemsInOneRow(items, padding, [this](engine::MenuItem* item) { onPressed(item); });
}

void QOXRichInfoDialog::setupView()
{
    engine::Scale9Sprite* frame = _parts.getBGFrame();
    if (frame == nullptr) {
        return;
    }
    // Positions are offsets from the middle of the frame. With a text 100 high and a menu 60 high,
    // the frame becomes 100 + 40 + 60 = 200 high, the text node goes to y = 50 - 20 + 30 = 60 and
    // the menu node to y = -50 - 20 = -70. With neither, the frame is 40 high, the text node is at
    // 20 and the menu node at 0.
    float height = 0.0f;
    engine::Vec2 textPosition;
    engine::Vec2 menuPosition;
    if (_richText != nullptr) {
        const float rendered = _richText->getRenderHeight();
        height += rendered + kTextMargin;
        textPosition.y += rendered / 2.0f - kTextMargin / 2.0f;
        menuPosition.y -= rendered / 2.0f + kTextMargin / 2.0f;
    }
    engine::Node* menuNode = _parts.getMenuNode();
    // A missing menu node counts as an empty one.
    if (menuNode != nullptr && !menuNode->getChildren().empty()) {
        const float menuHeight = menuNode->getContentSize().height;
        height += menuHeight;
        textPosition.y += menuHeight / 2.0f;
    } else {
        height += kEmptyMenuHeight;
        textPosition.y += kEmptyMenuHeight / 2.0f;
    }
    // Only the height follows the content; the width stays as it was.
    frame->setPreferredSize(engine::Size(frame->getContentSize().width, height));
    if (_textNode) {
        _textNode->setPosition(textPosition);
    }
    if (menuNode != nullptr) {
        menuNode->setPosition(menuPosition);
    }
    if (_closeButton) {
        // The button keeps its x and moves to half the new height, 100 in the example above.
        _closeButton->setPosition(engine::Vec2(_closeButton->getPosition().x, height / 2.0f));
    }
}

void QOXRichInfoDialog::setVisibleCloseButton(bool visible)
{
    if (_closeButton) {
        _closeButton->setVisible(visible);
    }
}

void QOXRichInfoDialog::playAnimation(const std::string& name)
{
    engine::AnimationManager* manager = getCCBAnimationManager();
    // A layout without the named sequence is left alone, so callers may ask for a timeline that is
    // not there.
    if (manager == nullptr || manager->getSequenceNamed(name) == nullptr) {
        return;
    }
    manager->runAnimationsForSequenceNamed(name);
}

void QOXRichInfoDialog::actionOfCloseButton(engine::Ref*, int)
{
    // Removing the dialog is left to the observer; without one the press has no effect.
    if (_observer != nullptr) {
        _observer->selectedCloseButton(this);
    }
}

void QOXRichInfoDialog::onPressed(engine::MenuItem* item)
{
    if (_observer != nullptr) {
        _observer->selectedMenu(this, item);
    }
}

void QOXRichInfoDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The parts object is asked at each touch. The function holds a bare this, so onExit has to
    // end the listening.
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return _parts.acceptsTouch(touch); });
}

void QOXRichInfoDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}
