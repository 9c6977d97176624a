#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChangerObserver.h"

QOXTestMotionPlayerAllMotionChanger::~QOXTestMotionPlayerAllMotionChanger()
{
    _observer = nullptr;
}

QOXTestMotionPlayerAllMotionChanger* QOXTestMotionPlayerAllMotionChanger::createFromCcbi()
{
    return create();
}

bool QOXTestMotionPlayerAllMotionChanger::init()
{
    return CCBCustomLayer::init();
}

void QOXTestMotionPlayerAllMotionChanger::onEnter()
{
    CCBCustomLayer::onEnter();
}

void QOXTestMotionPlayerAllMotionChanger::onExit()
{
    CCBCustomLayer::onExit();
}

void QOXTestMotionPlayerAllMotionChanger::setupDisp(const engine::Size&)
{
}

engine::ControlButton* QOXTestMotionPlayerAllMotionChanger::createButton(const std::string&, int)
{
    return nullptr;
}

void QOXTestMotionPlayerAllMotionChanger::actionOfButton(engine::Ref*, engine::Control::EventType)
{
}

engine::TableViewCell* QOXTestMotionPlayerAllMotionChanger::tableCellAtIndex(engine::TableView*, ssize_t)
{
    return nullptr;
}

engine::Size QOXTestMotionPlayerAllMotionChanger::tableCellSizeForIndex(engine::TableView*, ssize_t)
{
    return engine::Size(470.0f, 60.0f);
}

ssize_t QOXTestMotionPlayerAllMotionChanger::numberOfCellsInTableView(engine::TableView*)
{
    return 0;
}

void QOXTestMotionPlayerAllMotionChanger::tableCellTouched(engine::TableView*, engine::TableViewCell*)
{
}
void QOXTestMotionPlayerAllMotionChanger::scrollViewDidScroll(engine::ScrollView*)
{
}
void QOXTestMotionPlayerAllMotionChanger::scrollViewDidZoom(engine::ScrollView*)
{
}
void QOXTestMotionPlayerAllMotionChanger::updateTitleLabel()
{
}
void QOXTestMotionPlayerAllMotionChanger::updateHighLight(engine::ControlButton*)
{
}
void QOXTestMotionPlayerAllMotionChanger::startHighLightAnimation(engine::Sprite*)
{
}
