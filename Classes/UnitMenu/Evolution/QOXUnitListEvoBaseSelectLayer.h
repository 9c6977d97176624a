#pragma once

#include "Core/Widget/CCBLabelTTFShadow.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/List/QOXUnitListSelectBaseLayer.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <map>
#include <string>

class QOXEvoMateDetail;
class QOXUnitListEvoBaseSelectLayerObserver;

namespace engine {
class Array;
class Dictionary;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

// The evolution base list's select layer: the unit grid under the evolution picker's modes, the
// count of units held against the limit, the decide button, and the panel at the bottom with what
// the selected unit's evolution needs. A unit with one fixed evolution shows up to five material
// slots (picture, "Held: n", dark while the held materials do not cover it); a unit whose
// evolution divides into several results shows up to seven result pictures, each dark while the
// player lacks that result's materials. A finger on the panel shows the detail card of the
// material under it, following the finger across the slots, until it is lifted.
class QOXUnitListEvoBaseSelectLayer : public QOXUnitListSelectBaseLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitListEvoBaseSelectLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitevo/QOXUnitListEvoBaseSelectLayer.ccbi";
    static constexpr float kLineHeight = 120.0f;
    static constexpr float kTopExtraLineHeight = 124.0f;
    static constexpr float kBottomExtraLineHeight = 168.0f;
    static constexpr int kMateSlotCount = 5;
    static constexpr int kResultSlotCount = 7;
    static constexpr int kFirstSlotTag = 101;
    static constexpr int kTagResultPicture = 101;
    static constexpr int kTagResultCover = 102;
    static constexpr float kDetailScale = 0.9f;

    ENGINE_CREATE_FUNC(QOXUnitListEvoBaseSelectLayer)

    QOXUnitListEvoBaseSelectLayer() = default;
    ~QOXUnitListEvoBaseSelectLayer() override;

    // The layer read from its layout file, connected to its picker; null (with a log line) when
    // the file does not build or its root is another class.
    static QOXUnitListEvoBaseSelectLayer* createFromCcbi();

    // The base's members, then the count label, the two panels with their slot holders and the
    // panel's touch area; a node of the wrong kind is logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // The base's back and sort buttons, and "actionOfDecisionButton" for the observer's decision.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The base's enter, the grid's row heights of this page, and the panel's touch listener.
    void onEnter() override;
    // The touch listener goes with the layer.
    void onExit() override;
    // The base's refresh, then the count of units held.
    void updateUnitList(QOXUnitListDataSource* dataSource) override;
    // The mode's filter or the material list on the observer; other modes change nothing.
    void updateModeType(int mode) override;
    // The base rule's numbered grey-out does not apply: a tap swaps the page's one selection. A
    // unit that cannot evolve is greyed.
    bool isGrayoutUnitIcon(QOXUnitIcon* icon, QOXUnit* unit, bool canMultiSelection, bool nextSelectable) override;
    void playGrayOutOfUnitIcon(QOXUnitIcon* icon) override;
    // "has / all" on the count label.
    void updateUnitCount(int has, int all);

    // The panel for the unit (none for null) with the held counts (decimal master card id to the
    // count): the divided panel when the evolution table has records for the unit's card, else the
    // fixed one.
    void updateEvoMate(QOXUnit* unit, engine::Dictionary* heldCounts);
    void updateWithNormalEvo(const QOXUnit::Master& master, engine::Dictionary* heldCounts);
    void updateWithDivEvo(engine::Array* records, engine::Dictionary* heldCounts);
    // Slot tag to dark, for the master's five materials.
    static std::map<int, bool> getEvoMateBlackVisible(const QOXUnit::Master& master, engine::Dictionary* heldCounts);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Not retained.
    virtual QOXUnitListEvoBaseSelectLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitListEvoBaseSelectLayerObserver* observer) { _observer = observer; }
    virtual CCBLabelTTFShadow* getUnitCountLabel() const { return _unitCountLabel.get(); }
    virtual void setUnitCountLabel(CCBLabelTTFShadow* label) { _unitCountLabel = label; }
    virtual engine::Node* getNormalEvoNode() const { return _normalEvoNode.get(); }
    virtual void setNormalEvoNode(engine::Node* node) { _normalEvoNode = node; }
    virtual engine::Node* getEvoMateNode() const { return _evoMateNode.get(); }
    virtual void setEvoMateNode(engine::Node* node) { _evoMateNode = node; }
    virtual engine::Node* getDivEvoNode() const { return _divEvoNode.get(); }
    virtual void setDivEvoNode(engine::Node* node) { _divEvoNode = node; }
    virtual engine::Node* getDivListNode() const { return _divListNode.get(); }
    virtual void setDivListNode(engine::Node* node) { _divListNode = node; }
    virtual engine::Layer* getBottomTouchLayer() const { return _bottomTouchLayer.get(); }
    virtual void setBottomTouchLayer(engine::Layer* layer) { _bottomTouchLayer = layer; }

    // The unit the panel shows (not retained), the detail card shown (a child of the touch area)
    // and its material's id (0 for none).
    QOXUnit* getShownUnit() const { return _shownUnit; }
    QOXEvoMateDetail* getShownDetail() const { return _detail; }
    int getShownMateId() const { return _shownMateId; }

    std::string getDumpClassName() const override { return "QOXUnitListEvoBaseSelectLayer"; }

private:
    void updateEvoMateNode(int mateId, engine::Dictionary* heldCounts, bool dark, int tag);
    void updateDivEvoNode(engine::Dictionary* record, engine::Dictionary* heldCounts, int tag);
    // The detail of the material under the touch, while the fixed panel shows.
    void updateDetailForTouch(const engine::Touch* touch);
    void showDetail(int mateId);
    void hideDetail();

    QOXUnitListEvoBaseSelectLayerObserver* _observer = nullptr;
    engine::RefPtr<CCBLabelTTFShadow> _unitCountLabel;
    engine::RefPtr<engine::Node> _normalEvoNode;
    engine::RefPtr<engine::Node> _evoMateNode;
    engine::RefPtr<engine::Node> _divEvoNode;
    engine::RefPtr<engine::Node> _divListNode;
    engine::RefPtr<engine::Layer> _bottomTouchLayer;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    QOXUnit* _shownUnit = nullptr;
    QOXEvoMateDetail* _detail = nullptr;
    int _shownMateId = 0;
};
