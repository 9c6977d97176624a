#pragma once

#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilder.h"
#include "Core/Touch/KWSwallowTouchLayerOfTesselBuilderObserver.h"
#include "Core/Widget/DropDownObserver.h"
#include "QOX/Common/QOXDialog.h"
#include "QOX/Unit/QOXRankingUnitListObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <map>
#include <string>

class DropDown;
class ManyBattleDataSource;
class MBFloorData;
class MBFloorEnemyData;
class MBUnitRankingData;
class QOXUnit;

namespace engine {
class EventCustom;
class EventListenerCustom;
class ScrollView;
} // namespace engine

// The unit ranking of a tower floor: the floor's name, boss and clear mark, a drop-down of every
// floor that has a ranking and the scrolling list of its entries, fetched from the server floor by
// floor. It stays hidden until the first reply; a reply for another floor than the one selected
// (a late answer to an earlier choice) is dropped. Tapping an entry shows the unit's card over the
// dialog on a dark layer, which a tap closes.
class MBUnitRankingDialog : public QOXDialog,
                            public engine::SelectorResolver,
                            public QOXRankingUnitListObserver,
                            public QOXUnitCollectionDetailLayerObserver,
                            public KWSwallowTouchLayerOfTesselBuilderObserver,
                            public DropDownObserver {
public:
    static constexpr const char* kLoaderName = "MBUnitRankingDialog";
    static constexpr const char* kLayoutFile = "ccbi/manyBattle/MBUnitRankingDialog.ccbi";
    static constexpr const char* kBossAttrFormat = "phtml/sp/image/battletower/line_name_%d.png";
    static constexpr int kTagDropDown = 101;
    static constexpr int kTagUnitDetail = 100;
    static constexpr float kDropMenuWidth = 140.0f;
    static constexpr float kDropMenuHeight = 540.0f;
    static constexpr float kListMargin = 10.0f;
    static constexpr float kBossTextGap = 8.0f;
    static constexpr unsigned char kDetailShade = 140;

    ENGINE_CREATE_FUNC(MBUnitRankingDialog)

    MBUnitRankingDialog() = default;
    ~MBUnitRankingDialog() override;

    // The dialog read from its layout file with the ranking list's, the rows', the sharp-shadow
    // label's and the swallow layer's loaders; null (with a log line) without the file or when its
    // root is of another class.
    static MBUnitRankingDialog* createFromCcbi();

    // The dialog base, the ranking event's listener; hidden until the first ranking.
    bool init() override;
    // The dialog base; the list's view height becomes the distance between the two touch layers.
    void onEnter() override;

    // The dialog base's members and those of the ranking layout.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfCloseButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The data source (not retained), a copy of the floors that have a ranking (floor number to
    // floor id) and the floor number selected, then the drop-down.
    void setup(ManyBattleDataSource* dataSource, const std::map<int, std::int64_t>& rankingFloors, int floorNumber);
    // Asks the server for the selected floor's ranking; nothing for a number without a floor id.
    void startConnectionByRankingData();
    // The id stored for the selected floor number, or 0 when the number has none.
    std::int64_t getSelectedFloorID() const;
    int getSelectedFloorNumber() const { return _selectedFloorNumber; }

    // A ranking reply: the header and the list, then the dialog shows. A reply for another floor
    // than the selected one is dropped.
    void handleEvent(engine::EventCustom* event);
    void handleRanking(MBUnitRankingData* data);
    void updateEnemy();
    void updateFloorNumber(MBFloorData* floor);
    void updateBoss(MBFloorEnemyData* boss);
    void updateClearMark(MBFloorData* floor);
    void updateRankingUnitList(MBUnitRankingData* data);
    void setupDropDown();
    // The drop-down under "DropDownNode", made on first use; null without the node.
    DropDown* getOrCreateDropDown();

    void pickupRankingUnit(QOXRankingUnitData* entry) override;
    void openUnitDetail(QOXUnit* unit);
    void closeUnitDetail();
    void close(QOXUnitCollectionDetailLayer* card) override;
    void showPicture(QOXUnitCollectionDetailLayer* card) override;
    void playMotion(QOXUnitCollectionDetailLayer* card) override;
    void changeUnit(QOXUnitCollectionDetailLayer* card, int step) override;
    void tappedSwallowTouchLayer(KWSwallowTouchLayerOfTesselBuilder* layer) override;
    void selectedDropMenuItem(const DropCellData& row) override;

    void actionOfCloseButton(engine::Ref* sender);

    engine::Node* getDropDownNode() const { return _dropDownNode.get(); }
    engine::ScrollView* getRankingScrollView() const { return _rankingScrollView.get(); }
    engine::Layer* getEnemyLayer() const { return _enemyLayer.get(); }
    engine::Layer* getClearLayer() const { return _clearLayer.get(); }
    engine::Sprite* getBossSprite() const { return _bossSprite.get(); }
    engine::Sprite* getBossAttrSprite() const { return _bossAttrSprite.get(); }
    engine::Label* getBossNameLabel() const { return _bossNameLabel.get(); }
    engine::Label* getFloorNumberLabel() const { return _floorNumberLabel.get(); }
    engine::Sprite* getBossTextSprite() const { return _bossTextSprite.get(); }
    engine::Node* getNoneRankingNode() const { return _noneRankingNode.get(); }
    KWSwallowTouchLayerOfTesselBuilder* getTouchTopLayer() const { return _touchTopLayer.get(); }
    KWSwallowTouchLayerOfTesselBuilder* getTouchBottomLayer() const { return _touchBottomLayer.get(); }
    const std::map<int, std::int64_t>& getRankingFloors() const { return _rankingFloors; }

    std::string getDumpClassName() const override { return "MBUnitRankingDialog"; }

private:
    // The floor of the id over every difficulty, or null.
    MBFloorData* findFloor(std::int64_t floorId) const;

    ManyBattleDataSource* _dataSource = nullptr;
    std::map<int, std::int64_t> _rankingFloors;
    int _selectedFloorNumber = 0;
    engine::EventListenerCustom* _rankingListener = nullptr;

    engine::RefPtr<engine::Node> _dropDownNode;
    engine::RefPtr<engine::ScrollView> _rankingScrollView;
    engine::RefPtr<engine::Layer> _enemyLayer;
    engine::RefPtr<engine::Layer> _clearLayer;
    engine::RefPtr<engine::Sprite> _bossSprite;
    engine::RefPtr<engine::Sprite> _bossAttrSprite;
    engine::RefPtr<engine::Label> _bossNameLabel;
    engine::RefPtr<engine::Label> _floorNumberLabel;
    engine::RefPtr<engine::Sprite> _bossTextSprite;
    engine::RefPtr<engine::Node> _noneRankingNode;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _touchTopLayer;
    engine::RefPtr<KWSwallowTouchLayerOfTesselBuilder> _touchBottomLayer;
};
