#pragma once

#include "UnitMenu/List/QOXUnitListDataSource.h"

// The unit equipment page's data: its list reply, and the reply of every release command, are read
// as every unit list reads them.
class QOXUnitListEquipUnitDataSource : public QOXUnitListDataSource {
public:
    ENGINE_CREATE_FUNC(QOXUnitListEquipUnitDataSource)

    QOXUnitListEquipUnitDataSource() = default;
    ~QOXUnitListEquipUnitDataSource() override;
};
