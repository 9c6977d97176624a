/*
 * Folds the many scroll reports of one drag into a single turn, with the dragging flag and the
 * start offset as its only state between reports.
 */
#include "Core/Widget/PageSwipe.h"

#include "engine/ui/ScrollView.h"

#include <cmath>

void PageSwipe::onScrolled(engine::ScrollView* view, const Turns& turns)
{
    if (view == nullptr) {
        return;
    }
    if (view->isDragging()) {
        if (!_dragging) {
            _dragging = true;
            _startOffset = view->getContentOffset();
        }
        return;
    }
    if (!_dragging) {
        return;
    }
    _dragging = false;
    view->unscheduleAllCallbacks();
    const float moved = view->getContentOffset().x - _startOffset.x;
    // With a share of 0.2 and a view 300 wide, a move of 60 or less stays, +61 goes back and -61
    // goes on.
    const std::function<void()>& turn = std::fabs(moved) <= _share * view->getViewSize().width ? turns.stay
                                        : moved > 0.0f                                         ? turns.previous
                                                                                               : turns.next;
    if (turn) {
        turn();
    }
}
