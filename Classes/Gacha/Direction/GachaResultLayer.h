#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Gacha/Direction/GachaData.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"
#include "QOX/Unit/QOXUnitCommandSelector.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <array>
#include <string>

// The result card of a gacha draw: one drawn unit at a time with its card and standing pictures,
// its rarity as glow, star frames, stars and rarity text, its attribute, values, message, leader
// command and its four command buttons. In the draw's own run it starts at the first unit and
// moves on unit by unit through its "change" timeline; opened from the list of drawn units it
// shows the chosen unit and goes back to the list. The index never passes the last drawn unit,
// however many change callbacks a timeline carries. The back key does nothing here.
class GachaResultLayer : public BattleResultLayoutLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "GachaResultLayer";
    static constexpr const char* kLayoutFile = "ccbi/gacha/GachaNewResultLayer.ccbi";
    static constexpr const char* kCardPictureFormat = "phtml/sp/image/card/char/%d.png";
    static constexpr const char* kStandingPictureFormat = "phtml/sp/image/char/colle/%d.png";
    static constexpr const char* kEmptyStandingPicture = "images/common/bigEmpty.png";
    static constexpr const char* kAttributeMarkFormat = "images/common/attr_mark%d.png";
    static constexpr int kRarityCount = 5;
    // Units above this rarity shake the device when they show.
    static constexpr int kVibrationRarity = 3;
    static constexpr long kVibrationMilliseconds = 500;
    static constexpr int kFromListSound = 516;
    static constexpr int kCommandColumns = 2;
    // The card id that clears the incoming card's sprite.
    static constexpr int kNoCard = 0;

    ENGINE_CREATE_FUNC(GachaResultLayer)

    ~GachaResultLayer() override;

    // The card for the draw's own run (no list index); null (with a log line) when the layout does
    // not load as this class.
    static GachaResultLayer* createFromCcbi();
    // The card of drawn unit `index` (from 0), opened from the list.
    static GachaResultLayer* createFromCcbi(int index);

    // "onPressToNext" and "onPressToSkip".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // "onStartChange", "onStatusChange", "onUnitChange" and "onVibrate".
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Every key is ignored.
    void keyClick(int key) override;

    // The command buttons, the unit shown (the list's choice, or the first) and the keys.
    void onEnter() override;
    // Lets go of the timelines' notices and the keys.
    void onExit() override;

    virtual QOXUnitCommandSelector* getCommandSelector() const { return _commandSelector.get(); }
    virtual void setCommandSelector(QOXUnitCommandSelector* selector) { _commandSelector = selector; }

    void onPressToNext();
    void onPressToSkip();
    // How a card opened from the list shows: a shake for a rare unit, "loop" and its sound.
    void runAnimationLoopFromUnitList();

    // The "change" timeline's callbacks.
    void onStartChange();
    void onStatusChange();
    void onUnitChange();
    void onVibrate();

    int getCurrentIndex() const { return _currentIndex; }
    int getListIndex() const { return _listIndex; }

    // The picture files of a card id and of a standing picture id.
    static std::string cardPictureOf(int cardId);
    static std::string standingPictureOf(int pictureId);

    // Members by name (each bound sprite, label or node of the layout); null when unbound.
    engine::Sprite* getSprite(const std::string& name) const;
    engine::Label* getLabel(const std::string& name) const;
    engine::Node* getNode(const std::string& name) const;

    std::string getDumpClassName() const override { return "GachaResultLayer"; }

protected:
    void handleCompletion(const std::string& name, engine::Node* node) override;

private:
    template <typename Self> static auto spriteMembers(Self& self);
    template <typename Self> static auto labelMembers(Self& self);
    template <typename Self> static auto nodeMembers(Self& self);

    static GachaData* runningData();
    // The entry of drawn unit index; an empty one without a record.
    static GachaData::unitData unitAt(int index);
    // The draw's unit count, never below 0, and the index of its last unit (0 without units).
    static int unitCount();
    static int lastIndex();
    // A draw of several units without the list skip ends in the list.
    static bool goesToList();
    bool isFromList() const { return _listIndex >= 0; }
    bool isChanging() const;
    void runChange();
    // Moves to the next unit, once per change and never past the last; false when it did not move.
    bool advanceIndex();
    void backToList();
    void toList();
    void handOver();

    void initCommandSelector();
    void changeUnitWithIndex(int index);
    void changeNextUnitWithIndex(int index);
    void updateChangeToLoop();
    void updateStatus(const GachaData::unitData& unit);
    void updateUnitSprite(engine::Sprite* sprite, int cardId);
    void updateStandingSprite(engine::Sprite* sprite, int pictureId, bool reverse, engine::Vec2 position);
    void updateRarity(const GachaData::unitData& unit);
    void updateGlowNode(int rarity);
    void updateRareBgNode(int rarityMax);
    void updateRareNode(int rarity);
    void updateRareTextNode(int rarity);
    static void vibrateWhenRare(int rarity);
    static void setText(engine::Label* label, const std::string& text);

    int _currentIndex = 0;
    int _listIndex = -1;
    // Set when a change starts, spent by the first callback of that change that moves the index.
    bool _mayAdvance = false;
    engine::RefPtr<QOXUnitCommandSelector> _commandSelector;

    engine::RefPtr<engine::Sprite> _unit0Sprite;
    engine::RefPtr<engine::Sprite> _unit1Sprite;
    engine::RefPtr<engine::Sprite> _tachie1Sprite;
    engine::RefPtr<engine::Sprite> _tachie2Sprite;
    engine::RefPtr<engine::Sprite> _rareTextSprite;
    engine::RefPtr<engine::Node> _rareNode;
    engine::RefPtr<engine::Label> _rareLabel;
    engine::RefPtr<engine::Sprite> _newSprite;
    engine::RefPtr<engine::Sprite> _attriSprite;
    engine::RefPtr<engine::Label> _costLabel;
    engine::RefPtr<engine::Label> _hpLabel;
    engine::RefPtr<engine::Label> _atkLabel;
    engine::RefPtr<engine::Label> _defLabel;
    engine::RefPtr<engine::Label> _reLabel;
    engine::RefPtr<engine::Label> _spdLabel;
    std::array<engine::RefPtr<engine::Label>, GachaData::kCommandCount> _commandNameLabels;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Label> _messageLabel;
    engine::RefPtr<engine::Label> _leaderSkillNameLabel;
    engine::RefPtr<engine::Label> _leaderSkillMessageLabel;
    engine::RefPtr<engine::Node> _newNode;
    std::array<engine::RefPtr<engine::Node>, kRarityCount> _glowNodes;
    std::array<engine::RefPtr<engine::Node>, kRarityCount> _rareBgNodes;
    std::array<engine::RefPtr<engine::Node>, kRarityCount> _rareNodes;
    engine::RefPtr<engine::Node> _rareTextRNode;
    engine::RefPtr<engine::Node> _rareTextSRNode;
    engine::RefPtr<engine::Node> _rareTextSSRNode;
    engine::RefPtr<engine::Node> _commandSelectorNode;
};
