#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

class KWJSON;

// The evolution base list's data: a unit list reply read as every unit list reads it, with one
// unit chosen at a time whatever the reply asks for, since one evolution takes one unit.
class QOXUnitListEvoDataSource : public QOXUnitListDataSource {
public:
    static constexpr int kSelectionCount = 1;

    ENGINE_CREATE_FUNC(QOXUnitListEvoDataSource)

    QOXUnitListEvoDataSource() = default;
    ~QOXUnitListEvoDataSource() override;

    // The base's reading, then a selection of one.
    void setup(KWJSON* json) override;
};
