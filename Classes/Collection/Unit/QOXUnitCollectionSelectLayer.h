#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXUnitPickerByAttributeObserver.h"

#include <string>

class QOXUnitCollectionDataSource;
class QOXUnitCollectionLayer;
class QOXUnitPickerByAttribute;

// The body of the unit collection page: the bar with the owned-against-listed counter and the back
// button, and the attribute picker over the listed units.
// (Skeleton interface: the layer itself is being built.)
class QOXUnitCollectionSelectLayer : public CCBCustomLayer, public QOXUnitPickerByAttributeObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitCollectionSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitcollection/QOXUnitCollectionSelectLayer.ccbi";
    static constexpr const char* kDefaultBackUrl = "/colle/index";

    ENGINE_CREATE_FUNC(QOXUnitCollectionSelectLayer)

    QOXUnitCollectionSelectLayer() = default;
    ~QOXUnitCollectionSelectLayer() override;

    // Null (with a log line) when the file does not build or its root is of another class.
    static QOXUnitCollectionSelectLayer* createFromCcbi();

    // Counter and picker from the data source's valid units; nothing for null.
    void updateUnitList(QOXUnitCollectionDataSource* dataSource);
    // Follows getBackUrl().
    void back();
    std::string getBackUrl() const;

    virtual QOXUnitPickerByAttribute* getPicker() const { return nullptr; }
    virtual QOXUnitCollectionLayer* getCollectionLayer() const { return _collectionLayer; }
    // Not retained.
    virtual void setCollectionLayer(QOXUnitCollectionLayer* layer) { _collectionLayer = layer; }

    std::string getDumpClassName() const override { return "QOXUnitCollectionSelectLayer"; }

private:
    QOXUnitCollectionLayer* _collectionLayer = nullptr;
};
