#include "Collection/Unit/QOXUnitCollectionSelectLayer.h"

QOXUnitCollectionSelectLayer::~QOXUnitCollectionSelectLayer() { _collectionLayer = nullptr; }

QOXUnitCollectionSelectLayer* QOXUnitCollectionSelectLayer::createFromCcbi() { return nullptr; }

void QOXUnitCollectionSelectLayer::updateUnitList(QOXUnitCollectionDataSource*) {}

void QOXUnitCollectionSelectLayer::back() {}

std::string QOXUnitCollectionSelectLayer::getBackUrl() const { return kDefaultBackUrl; }
