#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <array>
#include <string>

class GachaData;
class GachaRetryLayer;

// The list that ends a draw of several units: an icon button per drawn unit (at most ten) with its
// new mark, the server's background, navigation, plate and header pictures and a line of speech.
// A tapped icon opens that unit's card above the list. The return button hands the draw's result
// URL to the web scene; on a draw the player may redo, the retry and fix buttons open the prompts
// of the retry prompt layer instead. The back key does nothing here.
class GachaUnitListLayer : public BattleResultLayoutLayer, public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "GachaUnitListLayer";
    static constexpr const char* kLayoutFile = "ccbi/gacha/GachaUnitListLayer.ccbi";
    static constexpr int kUnitButtonCount = 10;
    static constexpr const char* kFixTitleKey = "GachaUnitListLayer_001";
    static constexpr const char* kRetryTitleKey = "GachaUnitListLayer_002";
    static constexpr const char* kReturnTitleKey = "GachaUnitListLayer_003";

    ENGINE_CREATE_FUNC(GachaUnitListLayer)

    ~GachaUnitListLayer() override;

    // The list read from its layout and set up for the running draw, its "start" playing; null
    // (with a log line) when the layout does not load as this class.
    static GachaUnitListLayer* createFromCcbi();

    // Replays "start" (a card above the list has closed).
    void runAnimationStart();

    // "onPressToResult" (every unit button), "onPressToReturn", "onPressToRetry", "onPressToFix".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Every key is ignored.
    void keyClick(int key) override;

    void onEnter() override;
    void onExit() override;

    // The card of the pressed unit button; a sender that is no shown unit button does nothing.
    void onPressToResult(engine::Ref* sender);
    void onPressToReturn();
    void onPressToRetry();
    void onPressToFix();

    // Unit button and new mark of drawn unit index (from 0); null when unbound or outside.
    engine::ControlButton* getUnitButton(int index) const;
    engine::Sprite* getNewSprite(int index) const;
    engine::Label* getTextLabel() const { return _textLabel.get(); }
    engine::Sprite* getBgSprite() const { return _bgSprite.get(); }
    engine::Sprite* getNaviSprite() const { return _naviSprite.get(); }
    engine::Sprite* getHeaderSprite() const { return _headerSprite.get(); }
    engine::Sprite* getPlateSprite() const { return _plateSprite.get(); }
    engine::Node* getUnitNode() const { return _unitNode.get(); }
    engine::ControlButton* getFixButton() const { return _fixButton.get(); }
    engine::ControlButton* getRetryButton() const { return _retryButton.get(); }
    engine::ControlButton* getReturnButton() const { return _returnButton.get(); }
    // Present only on a draw the player may redo; a child of the list.
    GachaRetryLayer* getRetryLayer() const { return _retryLayer; }
    // The number of unit buttons the running draw shows.
    int getShownUnitCount() const { return _shownUnitCount; }

    std::string getDumpClassName() const override { return "GachaUnitListLayer"; }

private:
    void setupForLoadedCCB(const GachaData* data);
    void setupUnitButtons(const GachaData& data);
    void setupPictures(const GachaData& data);
    void setupButtonTitles();
    void setupRetry(const GachaData& data);

    std::array<engine::RefPtr<engine::ControlButton>, kUnitButtonCount> _unitButtons;
    std::array<engine::RefPtr<engine::Sprite>, kUnitButtonCount> _newSprites;
    engine::RefPtr<engine::Label> _textLabel;
    engine::RefPtr<engine::Sprite> _bgSprite;
    engine::RefPtr<engine::Sprite> _naviSprite;
    engine::RefPtr<engine::Sprite> _headerSprite;
    engine::RefPtr<engine::Sprite> _plateSprite;
    engine::RefPtr<engine::Node> _unitNode;
    engine::RefPtr<engine::ControlButton> _fixButton;
    engine::RefPtr<engine::ControlButton> _retryButton;
    engine::RefPtr<engine::ControlButton> _returnButton;
    // Owned by the node tree.
    GachaRetryLayer* _retryLayer = nullptr;
    int _shownUnitCount = 0;
};
