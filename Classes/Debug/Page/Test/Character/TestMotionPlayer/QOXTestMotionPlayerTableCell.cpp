#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerTableCell.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

QOXTestMotionPlayerTableCell* QOXTestMotionPlayerTableCell::create(const engine::Size& size)
{
    auto* cell = new (std::nothrow) QOXTestMotionPlayerTableCell();
    if (cell != nullptr && cell->init(size)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool QOXTestMotionPlayerTableCell::init(const engine::Size& size)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    setContentSize(size);
    initSubLayer();
    return true;
}

void QOXTestMotionPlayerTableCell::initSubLayer()
{
}
void QOXTestMotionPlayerTableCell::setup(const DispUnitData*)
{
}
void QOXTestMotionPlayerTableCell::setupTitleLabel(const DispUnitData&)
{
}
void QOXTestMotionPlayerTableCell::setupParameter(const DispUnitData&)
{
}
void QOXTestMotionPlayerTableCell::setupAttribute(const DispUnitData&)
{
}
void QOXTestMotionPlayerTableCell::selected()
{
}
void QOXTestMotionPlayerTableCell::unselected()
{
}

engine::Color3B QOXTestMotionPlayerTableCell::attributeColor(int)
{
    return engine::Color3B::WHITE;
}

engine::Sprite* QOXTestMotionPlayerTableCell::getCursor() const
{
    return dynamic_cast<engine::Sprite*>(getChildByTag(kCursorTag));
}

engine::LayerColor* QOXTestMotionPlayerTableCell::getAttributeBar() const
{
    return dynamic_cast<engine::LayerColor*>(getChildByTag(kAttributeTag));
}

engine::Label* QOXTestMotionPlayerTableCell::getTitleLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kTitleTag));
}

engine::Label* QOXTestMotionPlayerTableCell::getSubLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kSubTag));
}
