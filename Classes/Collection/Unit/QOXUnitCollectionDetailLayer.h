#pragma once

#include "Collection/Unit/QOXCollectionUnit.h"
#include "Core/Widget/MenuItemAnimationImage.h"
#include "QOX/Unit/QOXUnitDetailLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include <string>

class QOXUnit;
class QOXUnitCollectionDetailLayerObserver;

namespace engine {
class Event;
class Touch;
} // namespace engine

// The card that shows one unit of the collection: the common card (picture, rarity, attribute,
// name, sex, commands, leader skill at level 1), the maximum values at the level cap and at the
// limit-break cap, the description, and the buttons to close it, to hide the buttons and values
// from the picture and bring them back, to open the full picture or the motion player (locked ones
// show a hint instead), and to page to the previous or next unit. It only shows and reports: every
// request goes to its observer, and it never changes pages itself. The collection shows it with
// kLayoutFile; other screens use kNoneButtonsLayoutFile, where the buttons are simply absent.
// Touches on the background and the paging items are the card's; any other passes on, so a tap
// beside the card reaches the close-on-tap layer it is shown in.
class QOXUnitCollectionDetailLayer : public QOXUnitDetailLayer {
public:
    static constexpr const char* kLoaderName = "QOXUnitCollectionDetailLayer";
    static constexpr const char* kMenuItemLoaderName = "MenuItemAnimationImage";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitCollectionDetailLayer.ccbi";
    // The layout other screens show the card with.
    static constexpr const char* kNoneButtonsLayoutFile =
        "ccbi/qox/common/QOXUnitCollectionDetailLayerWithNoneButtons.ccbi";
    static constexpr const char* kScalingTimeline = "scaling";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    static constexpr const char* kLimitBreakTimeline = "fade";

    static constexpr int kTagClose = 100;
    static constexpr int kTagDisp = 101;
    static constexpr int kTagPicture = 102;
    static constexpr int kTagMotion = 103;
    static constexpr int kTagNextUnit = 104;
    static constexpr int kTagPrevUnit = 105;
    static constexpr int kTagHint = 106;
    // The pending delayed request, on the card itself.
    static constexpr int kTagDelayedAction = 107;
    static constexpr float kActionDelay = 0.1f;
    static constexpr float kHintFadeSeconds = 0.2f;
    // How far the hint reaches back over the button it stands beside.
    static constexpr float kHintOverlap = 40.0f;

    static constexpr const char* kPicturePicture = "phtml/img/qox/unit/img_btn.png";
    static constexpr const char* kLockedPicturePicture = "phtml/img/qox/unit/img_btn_.png";
    static constexpr const char* kMotionPicture = "phtml/img/qox/unit/icon_motion.png";
    static constexpr const char* kLockedMotionPicture = "phtml/img/qox/unit/icon_motion_.png";
    static constexpr const char* kHintPicture = "phtml/img/qox/unit/hint.png";

    ENGINE_CREATE_FUNC(QOXUnitCollectionDetailLayer)

    QOXUnitCollectionDetailLayer() = default;
    ~QOXUnitCollectionDetailLayer() override;

    // The card read from the layout file; null (with a log line) when the file cannot be read or
    // its root is of another class. Nothing else runs until the card enters the stage.
    static QOXUnitCollectionDetailLayer* createFromCcbi(const std::string& path);

    bool init() override;
    // The common card's entering, then the button tags, then the touch claim.
    void onEnter() override;
    // The layout layer's leaving, then the touch claim is let go.
    void onExit() override;

    // The common card's members and the card's own; any other name is left unbound.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfMenu" and "actionOfButton" are the only selectors the layouts can name.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // True inside the background or a paging item (in the centre node's points); false elsewhere or
    // without the centre node.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    virtual engine::Label* getUnitLevelMax() const { return _unitLevelMax.get(); }
    virtual void setUnitLevelMax(engine::Label* label) { _unitLevelMax = label; }
    virtual engine::Label* getUnitHpMax() const { return _unitHpMax.get(); }
    virtual void setUnitHpMax(engine::Label* label) { _unitHpMax = label; }
    virtual engine::Label* getUnitAtkMax() const { return _unitAtkMax.get(); }
    virtual void setUnitAtkMax(engine::Label* label) { _unitAtkMax = label; }
    virtual engine::Label* getUnitDefMax() const { return _unitDefMax.get(); }
    virtual void setUnitDefMax(engine::Label* label) { _unitDefMax = label; }
    virtual engine::Label* getUnitReMax() const { return _unitReMax.get(); }
    virtual void setUnitReMax(engine::Label* label) { _unitReMax = label; }
    virtual engine::Label* getUnitSpdMax() const { return _unitSpdMax.get(); }
    virtual void setUnitSpdMax(engine::Label* label) { _unitSpdMax = label; }
    virtual engine::Label* getUnitLevelMaxThr() const { return _unitLevelMaxThr.get(); }
    virtual void setUnitLevelMaxThr(engine::Label* label) { _unitLevelMaxThr = label; }
    virtual engine::Label* getUnitHpMaxThr() const { return _unitHpMaxThr.get(); }
    virtual void setUnitHpMaxThr(engine::Label* label) { _unitHpMaxThr = label; }
    virtual engine::Label* getUnitAtkMaxThr() const { return _unitAtkMaxThr.get(); }
    virtual void setUnitAtkMaxThr(engine::Label* label) { _unitAtkMaxThr = label; }
    virtual engine::Label* getUnitDefMaxThr() const { return _unitDefMaxThr.get(); }
    virtual void setUnitDefMaxThr(engine::Label* label) { _unitDefMaxThr = label; }
    virtual engine::Label* getUnitReMaxThr() const { return _unitReMaxThr.get(); }
    virtual void setUnitReMaxThr(engine::Label* label) { _unitReMaxThr = label; }
    virtual engine::Label* getUnitSpdMaxThr() const { return _unitSpdMaxThr.get(); }
    virtual void setUnitSpdMaxThr(engine::Label* label) { _unitSpdMaxThr = label; }
    virtual engine::Label* getUnitDesc() const { return _unitDesc.get(); }
    virtual void setUnitDesc(engine::Label* label) { _unitDesc = label; }
    virtual engine::ControlButton* getCloseButton() const { return _closeButton.get(); }
    virtual void setCloseButton(engine::ControlButton* button) { _closeButton = button; }
    virtual engine::ControlButton* getDispButton() const { return _dispButton.get(); }
    virtual void setDispButton(engine::ControlButton* button) { _dispButton = button; }
    virtual engine::ControlButton* getPictureButton() const { return _pictureButton.get(); }
    virtual void setPictureButton(engine::ControlButton* button) { _pictureButton = button; }
    virtual engine::ControlButton* getMotionButton() const { return _motionButton.get(); }
    virtual void setMotionButton(engine::ControlButton* button) { _motionButton = button; }
    virtual engine::Menu* getUnderMenu() const { return _underMenu.get(); }
    virtual void setUnderMenu(engine::Menu* menu) { _underMenu = menu; }
    virtual MenuItemAnimationImage* getNextUnitButton() const { return _nextUnitButton.get(); }
    virtual void setNextUnitButton(MenuItemAnimationImage* item) { _nextUnitButton = item; }
    virtual MenuItemAnimationImage* getPrevUnitButton() const { return _prevUnitButton.get(); }
    virtual void setPrevUnitButton(MenuItemAnimationImage* item) { _prevUnitButton = item; }
    virtual engine::Node* getButtonNode() const { return _buttonNode.get(); }
    virtual void setButtonNode(engine::Node* node) { _buttonNode = node; }
    virtual engine::Node* getParamNode() const { return _paramNode.get(); }
    virtual void setParamNode(engine::Node* node) { _paramNode = node; }
    // The unit on show when it is the collection's record; null otherwise.
    virtual QOXCollectionUnit* getCollectionUnit() const { return _collectionUnit.get(); }

    virtual QOXUnitCollectionDetailLayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXUnitCollectionDetailLayerObserver* observer) { _observer = observer; }

    // Tags of the close, display and paging items, each only when bound.
    void initSubLayers();

    using engine::Node::update;
    // Fills the card from the unit. Call it once the card is in its parent, and again for every
    // other unit shown; nothing for null.
    void update(QOXUnit* unit);
    // "fade" for a unit that can be limit-broken, else "Default Timeline" (also for null).
    static std::string getTimelineName(const QOXUnit* unit);

    // With both the button and a collection unit: shown and tagged, hidden for a unit without a
    // full picture (or, for motion, a material unit), else pictured as released or locked.
    void updatePictureButton(QOXCollectionUnit* unit);
    void updateMotionButton(QOXCollectionUnit* unit);

    // What a control button does, by the sender's tag; nothing for another sender or tag.
    virtual void actionOfButton(engine::Ref* sender, int event);
    // What a paging item does, by the sender's tag; nothing for another sender or tag.
    virtual void actionOfMenu(engine::Ref* sender);
    // Runs the button's request after the delay, unless one is already pending: a second tap in the
    // meantime is dropped.
    void actionOfButtonForDelayed(engine::ControlButton* button, float delay);
    // A locked picture or motion button: the hint while the finger is down, nothing opened.
    void actionOfImpossibleButton(engine::ControlButton* button, int event);
    void showHintOfReleasingFunction(engine::ControlButton* button);
    void hideHintOfReleasingFunction(engine::ControlButton* button);
    // Hides the buttons and values together, or brings them back with the shown unit's timeline.
    void exchangeButtonAndParam();

    // The requests passed to the observer (nothing without one).
    void close();
    void showPicture();
    void playMotion();
    void changeUnit(int step);

    std::string getDumpClassName() const override { return "QOXUnitCollectionDetailLayer"; }

private:
    // Status 1 (locked) for none: only the collection's record can release a feature.
    static bool isReleased(const QOXCollectionUnit* unit, int (QOXCollectionUnit::*status)() const);
    // Shows, tags and pictures one feature button; hidden when `available` is false.
    static void updateFeatureButton(engine::ControlButton* button, int tag, bool available, bool released,
                                    const char* releasedPicture, const char* lockedPicture);
    void updateValues(const QOXUnit* unit);

    QOXUnitCollectionDetailLayerObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _unitLevelMax;
    engine::RefPtr<engine::Label> _unitHpMax;
    engine::RefPtr<engine::Label> _unitAtkMax;
    engine::RefPtr<engine::Label> _unitDefMax;
    engine::RefPtr<engine::Label> _unitReMax;
    engine::RefPtr<engine::Label> _unitSpdMax;
    engine::RefPtr<engine::Label> _unitLevelMaxThr;
    engine::RefPtr<engine::Label> _unitHpMaxThr;
    engine::RefPtr<engine::Label> _unitAtkMaxThr;
    engine::RefPtr<engine::Label> _unitDefMaxThr;
    engine::RefPtr<engine::Label> _unitReMaxThr;
    engine::RefPtr<engine::Label> _unitSpdMaxThr;
    engine::RefPtr<engine::Label> _unitDesc;
    engine::RefPtr<engine::ControlButton> _closeButton;
    engine::RefPtr<engine::ControlButton> _dispButton;
    engine::RefPtr<engine::ControlButton> _pictureButton;
    engine::RefPtr<engine::ControlButton> _motionButton;
    engine::RefPtr<engine::Menu> _underMenu;
    engine::RefPtr<MenuItemAnimationImage> _nextUnitButton;
    engine::RefPtr<MenuItemAnimationImage> _prevUnitButton;
    engine::RefPtr<engine::Node> _buttonNode;
    engine::RefPtr<engine::Node> _paramNode;
    engine::RefPtr<QOXCollectionUnit> _collectionUnit;
    // The unit on show, whatever its kind: the display toggle replays its timeline.
    engine::RefPtr<QOXUnit> _shownUnit;
};
