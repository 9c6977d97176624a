#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Unit/QOXRankingUnitData.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class QOXRankingUnitObserver;

// One row of a unit ranking: the place on a badge (its own picture for the places that have one,
// else the plain badge with the number on it), the unit's picture, a title and a message, the
// unit's name and description standing in for empty ones. A tap on the row goes to the observer;
// a finger that drags over the row scrolls the list under it instead.
class QOXRankingUnit : public CCBCustomLayer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXRankingUnit";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXRankingUnit.ccbi";
    static constexpr const char* kRankPictureFormat = "phtml/sp/image/campaign/vote/ranking_%d.png";
    static constexpr const char* kBaseBadgePicture = "phtml/sp/image/event/pvp_base/ranking_base.png";
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr float kRankFontSize = 34.0f;
    static constexpr float kRankLabelRise = 8.0f;
    static constexpr float kTapDistance = 30.0f;

    ENGINE_CREATE_FUNC(QOXRankingUnit)

    QOXRankingUnit() = default;
    ~QOXRankingUnit() override;

    // The row read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXRankingUnit* createFromCcbi();

    // The touch button lets touches through and counts a touch as a tap only while it moved less
    // than kTapDistance.
    void onEnter() override;

    // "RankSprite", "UnitIconSprite", "UnitNameLabel", "MessageLabel" and "TouchButton".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfTouchButton", the row's tap.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Not retained.
    virtual QOXRankingUnitObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXRankingUnitObserver* observer) { _observer = observer; }
    virtual engine::Sprite* getRankSprite() const { return _rankSprite.get(); }
    virtual void setRankSprite(engine::Sprite* sprite) { _rankSprite = sprite; }
    virtual engine::Sprite* getUnitIconSprite() const { return _unitIconSprite.get(); }
    virtual void setUnitIconSprite(engine::Sprite* sprite) { _unitIconSprite = sprite; }
    virtual engine::Label* getUnitNameLabel() const { return _unitNameLabel.get(); }
    virtual void setUnitNameLabel(engine::Label* label) { _unitNameLabel = label; }
    virtual engine::Label* getMessageLabel() const { return _messageLabel.get(); }
    virtual void setMessageLabel(engine::Label* label) { _messageLabel = label; }
    virtual KWControlButton* getTouchButton() const { return _touchButton.get(); }
    virtual void setTouchButton(KWControlButton* button) { _touchButton = button; }

    // The observer hears the entry shown.
    void actionOfTouchButton();
    // Keeps the entry and shows it; nothing for no entry.
    void update(QOXRankingUnitData* entry);
    void updateRank(QOXRankingUnitData* entry);
    void updateTitle(QOXRankingUnitData* entry);
    void updateMessage(QOXRankingUnitData* entry);
    void updateUnitIcon(QOXRankingUnitData* entry);

    QOXRankingUnitData* getEntry() const { return _entry.get(); }

    std::string getDumpClassName() const override { return "QOXRankingUnit"; }

private:
    QOXRankingUnitObserver* _observer = nullptr;
    engine::RefPtr<QOXRankingUnitData> _entry;
    engine::RefPtr<engine::Sprite> _rankSprite;
    engine::RefPtr<engine::Sprite> _unitIconSprite;
    engine::RefPtr<engine::Label> _unitNameLabel;
    engine::RefPtr<engine::Label> _messageLabel;
    engine::RefPtr<KWControlButton> _touchButton;
};
