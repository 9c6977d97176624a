#pragma once

#include "Core/Widget/QOXIconTableCell.h"

#include <string>

namespace engine {
class Array;
}
class QOXEquipmentIconObserver;

// A table row of up to five equipment icons of the observer's kind (the grid of the equipment
// set page), each with the sort's top text and its wearer.
class QOXEquipmentIconTableCell : public QOXIconTableCell {
public:
    static constexpr int kMaxIcons = 5;

    ENGINE_CREATE_FUNC(QOXEquipmentIconTableCell)

    // A row of `count` icons made by the observer (the row places five at the most); null when
    // the row cannot be made.
    static QOXEquipmentIconTableCell* create(int count, QOXEquipmentIconObserver* observer);

    // Icon i shows record i with the sort's top text; icons past the records are hidden.
    void update(engine::Array* equipments, int sortId);
    void update(engine::Array* equipments) { update(equipments, 0); }

    virtual float getIconPositionY() const { return _iconPositionY; }
    virtual void setIconPositionY(float y) { _iconPositionY = y; }

    std::string getDumpClassName() const override { return "QOXEquipmentIconTableCell"; }

private:
    float _iconPositionY = 60.0f;
};
