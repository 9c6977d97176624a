#pragma once

#include "engine/base/Geometry.h"

// One dot of a paging row: placed by the row, lit for the page on show and dimmed for the others.
class QOXPagingNavigationMark {
public:
    virtual ~QOXPagingNavigationMark() = default;

    virtual void arrange(const engine::Vec2& position) = 0;
    virtual void setActiveState() = 0;
    virtual void setPassiveState() = 0;
};
