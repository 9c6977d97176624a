/*
 * Sets the count after the base setup, so the reply cannot override it.
 */
#include "UnitMenu/Evolution/QOXUnitListEvoDataSource.h"

QOXUnitListEvoDataSource::~QOXUnitListEvoDataSource() = default;

void QOXUnitListEvoDataSource::setup(KWJSON* json)
{
    QOXUnitListDataSource::setup(json);
    setMultiSelectionCount(kSelectionCount);
}
