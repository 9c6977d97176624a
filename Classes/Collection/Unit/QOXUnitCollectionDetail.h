#pragma once

#include "Collection/Unit/QOXUnitCollectionDetailLayer.h"
#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "Core/Widget/ContainerUser.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>

class Contents;
class QOXUnitCollectionLayer;

// The collection's unit card as the page shows it inside its close-on-tap modal layer: it builds
// the card when it enters the stage, fills it with its target unit (with the opening timeline it
// was given), and turns the card's requests into the page's work: closing, the full picture above
// the card, the motion player and paging to the previous or next owned unit. While it is shown it
// takes the back key, which closes the picture first and the card after it.
class QOXUnitCollectionDetail : public engine::Node,
                                public QOXUnitCollectionDetailLayerObserver,
                                public ContainerUser,
                                public KeyEventHandleLayerObserver {
public:
    static constexpr int kTagPicture = 100;

    ENGINE_CREATE_FUNC(QOXUnitCollectionDetail)

    QOXUnitCollectionDetail() = default;
    ~QOXUnitCollectionDetail() override;

    // The card from its layout, filled, and the back key taken; a layout that cannot be read
    // leaves the host empty (with a log line) but still closable by the back key.
    void onEnter() override;
    // Lets go of the back key.
    void onExit() override;

    // Cancel sound; the menu scene's modal layer goes.
    void close(QOXUnitCollectionDetailLayer* card) override;
    // The target's full picture above the card; nothing for a unit without one or that is not the
    // collection's record.
    void showPicture(QOXUnitCollectionDetailLayer* card) override;
    // The page opens the motion player on the target, and the card goes.
    void playMotion(QOXUnitCollectionDetailLayer* card) override;
    // The page pages the card to the owned unit that many places away.
    void changeUnit(QOXUnitCollectionDetailLayer* card, int step) override;
    // Paging stops only at units the player owns.
    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override;
    // The back key closes the picture when it is shown, else the card.
    void keyClick(int key) override;

    // The card fills itself with the target, then the sequence (when one is set) replaces the
    // timeline the card started; nothing before the card is built or without a target.
    void updateDetailLayer();

    virtual QOXUnitCollectionDetailLayer* getDetailLayer() const { return _detailLayer.get(); }
    virtual const std::string& getSequenceName() const { return _sequenceName; }
    virtual void setSequenceName(const std::string& name) { _sequenceName = name; }

    QOXUnit* getTarget() const { return _target.get(); }
    // Retained; the card is not refreshed here (see updateDetailLayer).
    void setTarget(QOXUnit* unit) { _target = unit; }
    QOXUnitCollectionLayer* getCollectionLayer() const { return _collectionLayer; }
    // Not retained: the page clears it when it goes before the modal layer does.
    void setCollectionLayer(QOXUnitCollectionLayer* layer) { _collectionLayer = layer; }

    std::string getDumpClassName() const override { return "QOXUnitCollectionDetail"; }

private:
    void observeKeyEvents(bool observe);
    // The modal layer of the scene it is shown in goes.
    void dismissModalLayer() const;

    engine::RefPtr<QOXUnit> _target;
    QOXUnitCollectionLayer* _collectionLayer = nullptr;
    engine::RefPtr<QOXUnitCollectionDetailLayer> _detailLayer;
    std::string _sequenceName;
    engine::RefPtr<KeyEventHandleLayer> _keys;
};
