#pragma once

#include "Core/Widget/QOXIconTableCell.h"

#include <string>

namespace engine {
class Array;
}
class QOXUnitIconObserver;

// A table row of up to five unit icons of the observer's kind, each with the sort's top text.
class QOXUnitIconTableCell : public QOXIconTableCell {
public:
    static constexpr int kMaxIcons = 5;

    ENGINE_CREATE_FUNC(QOXUnitIconTableCell)

    // A row of `count` icons made by the observer (at most five); null when the row cannot be made.
    static QOXUnitIconTableCell* create(int count, QOXUnitIconObserver* observer);

    // Icon i shows unit i with the sort's top text; icons past the units are hidden.
    void update(engine::Array* units, int sortId);
    void update(engine::Array* units) { update(units, 0); }

    float getIconPositionY() const { return _iconPositionY; }
    void setIconPositionY(float y) { _iconPositionY = y; }

    std::string getDumpClassName() const override { return "QOXUnitIconTableCell"; }

private:
    float _iconPositionY = 60.0f;
};
