#include "Collection/Unit/QOXUnitCollectionDataSource.h"

QOXUnitCollectionDataSource::~QOXUnitCollectionDataSource() = default;

Contents* QOXUnitCollectionDataSource::contentsToCreation(int) { return nullptr; }

bool QOXUnitCollectionDataSource::init()
{
    _unitContainer = QOXUnitContainer::create();
    return _unitContainer != nullptr;
}

void QOXUnitCollectionDataSource::setup(KWJSON*) {}

void QOXUnitCollectionDataSource::setCollectionCount(int& owned, int& total) const
{
    owned = 0;
    total = 0;
}
