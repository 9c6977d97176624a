/*
 * Shows a row of page marks with one of them active. Both setup methods build a fresh array of
 * marks and pass it to replaceMarks, which drops the old row, adds the new marks as children,
 * spaces them and activates the first. _marks keeps the same objects in page order, so update can
 * pick one by its index. init must have succeeded before a setup, because replaceMarks uses _marks
 * without a check.
 */
#include "QOX/Common/QOXPagingNavigation.h"

#include "QOX/Common/QOXPagingNavigationMark.h"
#include "QOX/Common/QOXPagingNavigationMarkDraw.h"
#include "QOX/Common/QOXPagingNavigationMarkSprite.h"

QOXPagingNavigation::~QOXPagingNavigation() = default;

bool QOXPagingNavigation::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    _marks = engine::Array::create();
    return _marks != nullptr;
}

void QOXPagingNavigation::setupUseDrawNode(int count, const engine::Size& area, float radius,
                                           const engine::Color4F& color)
{
    // A count below 1 leaves the present row as it is; removeMarkAll is the way to empty it.
    if (count < 1) {
        return;
    }
    engine::Array* marks = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        // A mark that cannot be made is left out, and the spacing later follows the marks that
        // exist.
        if (QOXPagingNavigationMarkDraw* mark = QOXPagingNavigationMarkDraw::create()) {
            mark->setup(radius, color);
            marks->addObject(mark);
        }
    }
    replaceMarks(marks, area);
}

void QOXPagingNavigation::setupUseSprite(int count, const engine::Size& area, float scale)
{
    if (count < 1) {
        return;
    }
    engine::Array* marks = engine::Array::create();
    for (int i = 0; i < count; ++i) {
        if (QOXPagingNavigationMarkSprite* mark = QOXPagingNavigationMarkSprite::create()) {
            mark->setup(scale);
            marks->addObject(mark);
        }
    }
    replaceMarks(marks, area);
}

void QOXPagingNavigation::replaceMarks(engine::Array* marks, const engine::Size& area)
{
    removeMarkAll();
    setContentSize(area);
    for (engine::Ref* mark : *marks) {
        _marks->addObject(mark);
        // The cast is unchecked and relies on both setup methods putting nothing but mark nodes
        // into the array.
        addChild(static_cast<engine::Node*>(mark));
    }
    setupPosition(_marks.get(), area);
    update(0);
}

void QOXPagingNavigation::setupPosition(engine::Array* marks, const engine::Size& area)
{
    if (!marks) {
        return;
    }
    // One slot more than marks keeps the ends free: three marks in a width of 200 stand at 50, 100
    // and 150.
    const float slots = static_cast<float>(marks->count() + 1);
    float place = 1.0f;
    for (engine::Ref* object : *marks) {
        auto* mark = dynamic_cast<QOXPagingNavigationMark*>(object);
        if (!mark) {
            return;
        }
        mark->arrange(engine::Vec2(area.width * place / slots, area.height / 2.0f));
        place += 1.0f;
    }
}

void QOXPagingNavigation::update(int current)
{
    if (!_marks) {
        return;
    }
    int index = 0;
    for (engine::Ref* object : *_marks) {
        if (auto* mark = dynamic_cast<QOXPagingNavigationMark*>(object)) {
            // An index outside the row matches no mark and turns them all passive.
            if (index == current) {
                mark->setActiveState();
            } else {
                mark->setPassiveState();
            }
        }
        ++index;
    }
}

void QOXPagingNavigation::removeMarkAll()
{
    // Children and array are emptied together, as they must hold the same marks; any other child
    // of this node goes too.
    removeAllChildren();
    if (_marks) {
        _marks->removeAllObjects();
    }
}
