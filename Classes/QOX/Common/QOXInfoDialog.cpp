#include "QOX/Common/QOXInfoDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXInfoDialogLoader.h"
#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/TTFConfig.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr float kDesignWidth = 640.0f;

} // namespace

QOXInfoDialog::~QOXInfoDialog() = default;

QOXInfoDialog* QOXInfoDialog::createFromCcbi(const std::string& path)
{
    return QOXDialogParts::readLayoutAs<QOXInfoDialog>(path, kLoaderName, QOXInfoDialogLoader::create(), false);
}

bool QOXInfoDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == kTextMemberName) {
        MemberBinding::bindAs(_textLabel, node, kLoaderName, memberName);
        return true;
    }
    return _parts.assign(memberName, node, kLoaderName);
}

void QOXInfoDialog::setupText(const std::string& text, const std::string& font, float size)
{
    if (!_textLabel) {
        return;
    }
    _textLabel->setString(text);
    if (engine::Label::isFontFile(font)) {
        _textLabel->setTTFConfig(engine::TTFConfig(font, size));
    } else {
        _textLabel->setSystemFontName(font);
        _textLabel->setSystemFontSize(size);
    }
    updateLayout();
}

void QOXInfoDialog::setupText(const std::string& text)
{
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    setupText(text, kTextFont, kTextFontSize * scale);
}

void QOXInfoDialog::setupMenuItems(engine::Array* items, float padding)
{
    _parts.setupMenuItems(
        items, padding, [this](engine::MenuItem* item) { onPressed(item); }, [this] { updateLayout(); });
}

void QOXInfoDialog::setupMenuItems(const std::vector<engine::MenuItem*>& items)
{
    engine::Array* array = engine::Array::create();
    for (engine::MenuItem* item : items) {
        if (item != nullptr) {
            array->addObject(item);
        }
    }
    setupMenuItems(array);
}

void QOXInfoDialog::updateLayout()
{
    engine::Scale9Sprite* frame = _parts.getBGFrame();
    engine::Node* menuNode = _parts.getMenuNode();
    engine::Node* container = frame != nullptr ? frame->getParent() : nullptr;
    if (!_textLabel || menuNode == nullptr || container == nullptr) {
        return;
    }
    const float width = getContentSize().width * kWidthRatio;
    // The text is measured at the frame's width with a free height, so laying out again (after the
    // text, after the buttons) does not grow the area by the margin each time.
    _textLabel->setDimensions(width, 0.0f);
    const float textHeight = _textLabel->getContentSize().height;
    const float height = textHeight < kMinTextHeight ? kMinTextHeight : textHeight + kTextMargin;
    _textLabel->setDimensions(width, height);

    const float menuHeight = menuNode->getContentSize().height;
    const engine::Size frameSize(width, height + menuHeight);
    container->setContentSize(frameSize);
    container->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height / 2.0f));
    frame->setPreferredSize(frameSize);
    frame->setPosition(engine::Vec2(width / 2.0f, frameSize.height / 2.0f));
    menuNode->setPosition(engine::Vec2(width / 2.0f, 0.0f));
    _textLabel->setPosition(engine::Vec2(width / 2.0f, menuHeight));
}

void QOXInfoDialog::onPressed(engine::MenuItem* item)
{
    if (_observer != nullptr) {
        _observer->selectedMenu(this, item);
    }
}

void QOXInfoDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) { return _parts.acceptsTouch(touch); });
}

void QOXInfoDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}
