#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Unit/QOXUnitPickerByAttribute.h"
#include "QOX/Unit/QOXUnitPickerByAttributeObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"

#include <string>

class QOXUnit;
class QOXUnitCollectionDataSource;
class QOXUnitCollectionLayer;

// The body of the unit collection page: the bar with the owned-against-listed counter and the back
// button, and the attribute picker over the listed units. Taps in the picker go on to the page;
// the page hands back its data source after every change and the counter and grid follow it.
class QOXUnitCollectionSelectLayer : public CCBCustomLayer,
                                     public engine::MemberVariableAssigner,
                                     public engine::SelectorResolver,
                                     public QOXUnitPickerByAttributeObserver {
public:
    static constexpr const char* kLoaderName = "QOXUnitCollectionSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitcollection/QOXUnitCollectionSelectLayer.ccbi";
    static constexpr const char* kDefaultBackUrl = "/colle/index";
    // The query parameter of a native link that names, by jump id, the page the link came from.
    static constexpr const char* kReturnParameter = "r";
    static constexpr int kIconsPerRow = 5;

    ENGINE_CREATE_FUNC(QOXUnitCollectionSelectLayer)

    QOXUnitCollectionSelectLayer() = default;
    ~QOXUnitCollectionSelectLayer() override;

    // Null (with a log line) when the file does not build or its root is of another class.
    static QOXUnitCollectionSelectLayer* createFromCcbi();
    // The same for another file of the same classes.
    static QOXUnitCollectionSelectLayer* createFromCcbi(const std::string& path);

    bool init() override;
    void onEnter() override;

    // "Picker", "TopBar" and "CollectionCount"; a node of another kind is logged and leaves the
    // member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Nothing: the layer has no menu items of its own.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfBackButton" on this layer.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Taps before the page is set, or without a unit or picker, are ignored.
    void pickupUnit(QOXUnit* unit, QOXUnitPickerByAttribute* picker) override;
    // The chosen attribute is remembered for the next visit, then the page lists it.
    void pickupAttribute(int attribute, QOXUnitPickerByAttribute* picker) override;

    // Becomes the picker's observer when the file held one.
    void initAtLoaded();

    // Counter and picker from the data source's valid units; nothing for null.
    void updateUnitList(QOXUnitCollectionDataSource* dataSource);
    virtual void actionOfBackButton(engine::Ref* sender);
    // Follows getBackUrl(): a native page, or the server page in the web scene.
    void back();
    // The server's collection index, unless the menu page was opened by a link naming the page it
    // came from ("r"): then that native page, handed every parameter the link brought.
    std::string getBackUrl() const;

    virtual QOXUnitPickerByAttribute* getPicker() const { return _picker.get(); }
    virtual void setPicker(QOXUnitPickerByAttribute* picker) { _picker = picker; }
    virtual engine::Sprite* getTopBar() const { return _topBar.get(); }
    virtual void setTopBar(engine::Sprite* sprite) { _topBar = sprite; }
    virtual CCBLabelTTFShadow* getCollectionCount() const { return _collectionCount.get(); }
    virtual void setCollectionCount(CCBLabelTTFShadow* label) { _collectionCount = label; }
    virtual QOXUnitCollectionLayer* getCollectionLayer() const { return _collectionLayer; }
    // Not retained: the page owns this layer.
    virtual void setCollectionLayer(QOXUnitCollectionLayer* layer) { _collectionLayer = layer; }

    std::string getDumpClassName() const override { return "QOXUnitCollectionSelectLayer"; }

private:
    engine::RefPtr<QOXUnitPickerByAttribute> _picker;
    engine::RefPtr<engine::Sprite> _topBar;
    engine::RefPtr<CCBLabelTTFShadow> _collectionCount;
    QOXUnitCollectionLayer* _collectionLayer = nullptr;
};
