#pragma once

#include "Core/Widget/QOXTableLayer.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
} // namespace engine

class QOXUnitIcon;

// A table layer whose rows are QOXIconTableCells, which can say which icons are on screen.
class QOXIconList : public QOXTableLayer {
public:
    ENGINE_CREATE_FUNC(QOXIconList)

    QOXIconList() = default;
    ~QOXIconList() override;

    bool init() override;

    // A new array of the icons of the rows in use, row by row; null when no row is in use (or
    // before the list has a table).
    engine::Array* getUsedIcons() const;
    // The first icon in use that is a unit icon of that unit id; null when none is on screen.
    QOXUnitIcon* getIconByUnitDataId(int unitId) const;

    std::string getDumpClassName() const override { return "QOXIconList"; }
};
