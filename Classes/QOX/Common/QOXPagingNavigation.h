#pragma once

#include "engine/base/Array.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

// A row of paging dots under a paged view (the banner board, the reward scroll): one mark per
// page, the mark of the page on show lit and the others dimmed. The marks are drawn dots or
// pictures; with n marks, mark i stands at (width x (i + 1) / (n + 1), height / 2) of the area the
// row was set up with, its origin at the area's bottom-left corner.
class QOXPagingNavigation : public engine::Node {
public:
    ENGINE_CREATE_FUNC(QOXPagingNavigation)

    QOXPagingNavigation() = default;
    ~QOXPagingNavigation() override;

    // The node's init and the empty mark list.
    bool init() override;

    // Replaces the marks by `count` drawn dots of the radius and colour over the area, the first
    // lit; nothing at all for a count below 1.
    void setupUseDrawNode(int count, const engine::Size& area, float radius, const engine::Color4F& color);
    // The same with picture dots at the scale.
    void setupUseSprite(int count, const engine::Size& area, float scale);
    // Spreads the marks over the area; the walk stops at the first element that is no mark.
    static void setupPosition(engine::Array* marks, const engine::Size& area);
    // Lights the mark of the index and dims every other one; an index of no mark dims all.
    void update(int current);
    // Takes every mark away.
    void removeMarkAll();

    virtual engine::Array* getMarks() const { return _marks.get(); }
    virtual void setMarks(engine::Array* marks) { _marks = marks; }

    std::string getDumpClassName() const override { return "QOXPagingNavigation"; }

private:
    // Puts the new marks in place of the old ones, then places them and lights the first.
    void replaceMarks(engine::Array* marks, const engine::Size& area);

    engine::RefPtr<engine::Array> _marks;
};
