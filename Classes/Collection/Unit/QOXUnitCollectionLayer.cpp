#include "Collection/Unit/QOXUnitCollectionLayer.h"

#include "Collection/Unit/QOXUnitCollectionDataSource.h"
#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"

QOXUnitCollectionLayer::~QOXUnitCollectionLayer() = default;

bool QOXUnitCollectionLayer::init()
{
    if (!QOXPageLayer::init()) {
        return false;
    }
    _dataSource = QOXUnitCollectionDataSource::create();
    return _dataSource != nullptr;
}

void QOXUnitCollectionLayer::closePreview(QOXMotionPlayerPreview*) {}

QOXUnit::Master QOXUnitCollectionLayer::getUnitOfShiftedIndex(QOXMotionPlayerPreview*, int) { return {}; }

std::string QOXUnitCollectionLayer::getUnitIndexString(QOXMotionPlayerPreview*) { return "0000 / 0000"; }

void QOXUnitCollectionLayer::keyClick(int) {}

void QOXUnitCollectionLayer::closePreviewAfter() {}

void QOXUnitCollectionLayer::selectedUnit(engine::Ref*) {}

void QOXUnitCollectionLayer::selectedAttribute(int) {}

void QOXUnitCollectionLayer::showMotionPlayer(QOXUnit*) {}

void QOXUnitCollectionLayer::changeUnitDetail(int, QOXUnitCollectionDetail*) {}
