#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelp.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerHelpObserver.h"

QOXTestMotionPlayerHelp::~QOXTestMotionPlayerHelp()
{
    _observer = nullptr;
}

QOXTestMotionPlayerHelp* QOXTestMotionPlayerHelp::createFromCcbi()
{
    return create();
}

bool QOXTestMotionPlayerHelp::init()
{
    return engine::Layer::init();
}

void QOXTestMotionPlayerHelp::onEnter()
{
    engine::Layer::onEnter();
}

void QOXTestMotionPlayerHelp::setupUnitData()
{
}
void QOXTestMotionPlayerHelp::setupIDListDisp(const engine::Size&)
{
}

engine::TableViewCell* QOXTestMotionPlayerHelp::tableCellAtIndex(engine::TableView*, ssize_t)
{
    return nullptr;
}

engine::Size QOXTestMotionPlayerHelp::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return engine::Size(getContentSize().width, kRowHeight);
}

ssize_t QOXTestMotionPlayerHelp::numberOfCellsInTableView(engine::TableView*)
{
    return static_cast<ssize_t>(_unitIds.size());
}

void QOXTestMotionPlayerHelp::tableCellTouched(engine::TableView*, engine::TableViewCell*)
{
}
void QOXTestMotionPlayerHelp::scrollViewDidScroll(engine::ScrollView*)
{
}
void QOXTestMotionPlayerHelp::scrollViewDidZoom(engine::ScrollView*)
{
}
void QOXTestMotionPlayerHelp::editBoxReturn(engine::EditBox*)
{
}

int QOXTestMotionPlayerHelp::getApproximateUnitId(int) const
{
    return 0;
}

void QOXTestMotionPlayerHelp::jump(int)
{
}
void QOXTestMotionPlayerHelp::actionOfButton(engine::Ref*, engine::Control::EventType)
{
}

engine::TableView* QOXTestMotionPlayerHelp::getTableView() const
{
    return dynamic_cast<engine::TableView*>(getChildByTag(kTableTag));
}
