/*
 * A list cell with one text label, built in two steps by create and init, then given its text by
 * setup, which finds the label by its tag.
 */
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionTableCell.h"

#include "Debug/Page/Test/QOXTestPageTools.h"

#include "engine/base/Color.h"

#include <new>

namespace {

constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
constexpr float kFontSize = 32.0f;

} // namespace

QOXTestMotionPlayerMotionTableCell* QOXTestMotionPlayerMotionTableCell::create(const engine::Size& size)
{
    auto* cell = new (std::nothrow) QOXTestMotionPlayerMotionTableCell();
    if (cell != nullptr && cell->init(size)) {
        cell->autorelease();
        return cell;
    }
    // Reached with a null cell as well, where delete does nothing.
    delete cell;
    return nullptr;
}

bool QOXTestMotionPlayerMotionTableCell::init(const engine::Size& size)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    // The size comes first because initSubLayer places the label from the content height: a height
    // of 100 puts the label's top edge at 80.
    setContentSize(size);
    initSubLayer();
    return true;
}

void QOXTestMotionPlayerMotionTableCell::initSubLayer()
{
    engine::Label* label = engine::Label::createWithTTF("Title", kFont, QOXTestPageTools::scaledFontSize(kFontSize));
    // A missing label does not fail init; setup then finds none and changes nothing.
    if (label == nullptr) {
        return;
    }
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    label->setPosition(engine::Vec2(8.0f, getContentSize().height * 0.8f));
    label->setTag(kLabelTag);
    addChild(label);
}

void QOXTestMotionPlayerMotionTableCell::setup(const std::string& text)
{
    if (engine::Label* label = getLabel()) {
        label->setString(text);
    }
}

engine::Label* QOXTestMotionPlayerMotionTableCell::getLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kLabelTag));
}
