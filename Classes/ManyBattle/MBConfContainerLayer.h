#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXUnitIconObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <string>

class MBConfContainerLayerObserver;
class MBFloorData;
class MBFloorEnemyData;
class ManyBattleDataSource;
class QOXDeck;
class QOXUnit;
class QOXUnitIcon;

// The scrolled content of a floor's confirmation: the floor's name, its boss (picture, attribute
// plate, name), the clear reward and whether it was taken, the stamina the battle uses, the tower
// party's ten slots with the leader skill, the player's stamina as the page header counts it, and
// the battle, party, ranking and back buttons. The battle button is disabled, with the reason
// marked, while the party has no leader or costs more than the tower allows.
class MBConfContainerLayer : public CCBCustomLayer,
                             public engine::MemberVariableAssigner,
                             public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "MBConfContainerLayer";
    static constexpr const char* kLayoutFile = "ccbi/manyBattle/MBConfContainerLayer.ccbi";
    static constexpr const char* kAttributePlateFormat = "phtml/sp/image/battletower/line_name_%d.png";
    static constexpr const char* kDisabledBattleButton = "phtml/sp/image/battletower/btn_battle_.png";
    static constexpr const char* kActFormat = "STAM Use: %d";
    static constexpr const char* kNoSkillText = "None";
    static constexpr int kSlotCount = 10;
    // The tag of the layer inside a slot item that holds its icon.
    static constexpr int kTagIconHolder = 100;
    // The info text under a party icon: its cost.
    static constexpr int kIconInfoSortType = 4;
    // The gap between the floor's name and the boss text beside it.
    static constexpr float kBossTextGap = 8.0f;
    // How often the stamina is copied from the header, in seconds.
    static constexpr float kActInfoInterval = 0.5f;

    // Hears the party's icons and hands their taps to the container.
    class IconEventHandler : public engine::Ref, public QOXUnitIconObserver {
    public:
        // Not retaining the container, which owns the handler.
        static IconEventHandler* create(MBConfContainerLayer* container);

        QOXUnitIcon* unitIconToCreation() override;
        float getDurationOfBottomInfoAnimation() override { return 3.0f; }
        void tappedIcon(QOXUnitIcon* icon) override;
        void longTappedIcon(QOXUnitIcon* icon) override;

    private:
        MBConfContainerLayer* _container = nullptr;
    };

    ENGINE_CREATE_FUNC(MBConfContainerLayer)

    MBConfContainerLayer() = default;
    ~MBConfContainerLayer() override;

    // The content read from its own layout file; null (with a log line) without the file or when
    // its root is of another class. The page uses the content the confirmation's layout holds.
    static MBConfContainerLayer* createFromCcbi();

    bool init() override;
    // The stamina-use label goes under the battle button, and the stamina copy starts.
    void onEnter() override;

    // The selected floor's blocks, the tower party, the battle and ranking buttons; null does
    // nothing.
    using engine::Node::update;
    void update(ManyBattleDataSource* dataSource);
    void updateFloorNumber(MBFloorData* floor);
    void updateReward(MBFloorData* floor);
    void updateBoss(MBFloorEnemyData* boss);
    void updateClearMark(MBFloorData* floor);
    void updateAct(MBFloorData* floor);
    void updateDeck(QOXDeck* deck);
    void updateBattleButton(ManyBattleDataSource* dataSource);
    void updateRankingButton(ManyBattleDataSource* dataSource);

    // The slot shows the unit without its selection number, leader or lock mark; the unit keeps
    // its own values.
    void setUnit(int slot, QOXUnit* unit);
    void removeUnit(int slot);
    void addIconToMenuItem(int slot, QOXUnitIcon* icon);
    void removeIconFromMenuItem(int slot);
    QOXUnitIcon* getIconFromMenuItem(int slot) const;
    engine::MenuItemImage* getMenuItem(int slot) const;
    // The slot whose icon shows the icon's unit; -1 when none.
    int findNumberInDeck(const QOXUnitIcon* icon) const;
    void tappedIconOfDeck(QOXUnitIcon* icon);
    void longTappedIconOfDeck(QOXUnitIcon* icon);

    // The header's stamina texts and bar, copied when the menu scene runs.
    void updateActionPointGroup(float dt = 0.0f);
    // The copy now and every half second.
    void setupActInfo();

    void actionOfBackButton(engine::Ref* sender);
    void actionOfBattleButton(engine::Ref* sender);
    void actionOfDeckButton(engine::Ref* sender);
    void actionOfRankingButton(engine::Ref* sender);

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained.
    virtual MBConfContainerLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(MBConfContainerLayerObserver* observer) { _observer = observer; }
    virtual engine::Node* getCcbBottomContent() const { return _bottomContent.get(); }
    virtual engine::Label* getAct() const { return _act.get(); }
    virtual engine::Label* getActRest() const { return _actRest.get(); }
    virtual engine::Sprite* getActBar() const { return _actBar.get(); }

    engine::Node* getEnemyLayer() const { return _enemyLayer.get(); }
    engine::Node* getClearLayer() const { return _clearLayer.get(); }
    engine::Menu* getDeckUnitMenu() const { return _deckUnitMenu.get(); }
    engine::Sprite* getRewardSprite() const { return _rewardSprite.get(); }
    engine::Label* getRewardLabel() const { return _rewardLabel.get(); }
    engine::Node* getRewardNotClear() const { return _rewardNotClear.get(); }
    engine::Node* getRewardClear() const { return _rewardClear.get(); }
    engine::Sprite* getBossSprite() const { return _bossSprite.get(); }
    engine::Sprite* getBossAttrSprite() const { return _bossAttrSprite.get(); }
    engine::Label* getBossNameLabel() const { return _bossNameLabel.get(); }
    engine::Label* getFloorNumberLabel() const { return _floorNumberLabel.get(); }
    engine::Sprite* getBossTextSprite() const { return _bossTextSprite.get(); }
    engine::Label* getActLabel() const { return _actLabel.get(); }
    engine::Sprite* getCostoverSprite() const { return _costoverSprite.get(); }
    engine::Sprite* getLeaderAbsenceSprite() const { return _leaderAbsenceSprite.get(); }
    engine::Label* getLSkillNameLabel() const { return _lSkillNameLabel.get(); }
    engine::Label* getLSkillDetailLabel() const { return _lSkillDetailLabel.get(); }
    engine::ControlButton* getBattleButton() const { return _battleButton.get(); }
    engine::ControlButton* getRankingButton() const { return _rankingButton.get(); }

    std::string getDumpClassName() const override { return "MBConfContainerLayer"; }

private:
    // The stamina-use label under the battle button, unless it is there already.
    void replaceParent();

    MBConfContainerLayerObserver* _observer = nullptr;
    engine::RefPtr<IconEventHandler> _iconEventHandler;
    engine::RefPtr<engine::Node> _enemyLayer;
    engine::RefPtr<engine::Node> _clearLayer;
    engine::RefPtr<engine::Menu> _deckUnitMenu;
    engine::RefPtr<engine::Sprite> _rewardSprite;
    engine::RefPtr<engine::Label> _rewardLabel;
    engine::RefPtr<engine::Node> _rewardNotClear;
    engine::RefPtr<engine::Node> _rewardClear;
    engine::RefPtr<engine::Sprite> _bossSprite;
    engine::RefPtr<engine::Sprite> _bossAttrSprite;
    engine::RefPtr<engine::Label> _bossNameLabel;
    engine::RefPtr<engine::Label> _floorNumberLabel;
    engine::RefPtr<engine::Sprite> _bossTextSprite;
    engine::RefPtr<engine::Label> _actLabel;
    engine::RefPtr<engine::Sprite> _costoverSprite;
    engine::RefPtr<engine::Sprite> _leaderAbsenceSprite;
    engine::RefPtr<engine::Label> _lSkillNameLabel;
    engine::RefPtr<engine::Label> _lSkillDetailLabel;
    engine::RefPtr<engine::ControlButton> _battleButton;
    engine::RefPtr<engine::ControlButton> _rankingButton;
    engine::RefPtr<engine::Node> _bottomContent;
    engine::RefPtr<engine::Label> _act;
    engine::RefPtr<engine::Label> _actRest;
    engine::RefPtr<engine::Sprite> _actBar;
};
