#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionTableCell.h"

QOXTestMotionPlayerMotionTableCell* QOXTestMotionPlayerMotionTableCell::create(const engine::Size& size)
{
    auto* cell = new (std::nothrow) QOXTestMotionPlayerMotionTableCell();
    if (cell != nullptr && cell->init(size)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

bool QOXTestMotionPlayerMotionTableCell::init(const engine::Size& size)
{
    if (!CustomTableViewCell::init()) {
        return false;
    }
    setContentSize(size);
    initSubLayer();
    return true;
}

void QOXTestMotionPlayerMotionTableCell::initSubLayer()
{
}
void QOXTestMotionPlayerMotionTableCell::setup(const std::string&)
{
}

engine::Label* QOXTestMotionPlayerMotionTableCell::getLabel() const
{
    return dynamic_cast<engine::Label*>(getChildByTag(kLabelTag));
}
