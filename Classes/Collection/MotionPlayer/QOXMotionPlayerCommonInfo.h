#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXMotionPlayerCommonInfoObserver;

// The bar on top of the motion player: back, the panel paging buttons, the unit paging buttons,
// and the unit's name, index, rarity and attribute. Each button's meaning is the tag the bar gives
// it; the bar only reports presses.
class QOXMotionPlayerCommonInfo : public CCBCustomLayer, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerCommonInfo";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerCommonInfo.ccbi";
    static constexpr const char* kRareFolder = "images/colle";
    static constexpr const char* kAttributeFolder = "images/common";

    static constexpr int kTagBack = 100;
    static constexpr int kTagPrevController = 101;
    static constexpr int kTagNextController = 102;
    static constexpr int kTagController01 = 103;
    static constexpr int kTagController04 = 106;
    static constexpr int kTagPrevUnit = 107;
    static constexpr int kTagNextUnit = 108;

    ENGINE_CREATE_FUNC(QOXMotionPlayerCommonInfo)

    QOXMotionPlayerCommonInfo() = default;
    ~QOXMotionPlayerCommonInfo() override;

    // Read from its layout with its buttons wired; null (with a log line) when the file does not
    // build or its root is of another class.
    static QOXMotionPlayerCommonInfo* createFromCcbi();

    // The nine buttons (control buttons), "UnitNameLabel", "IndexLabel" (labels), "RareNumber" and
    // "AttributeMark" (sprites).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual QOXMotionPlayerCommonInfoObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXMotionPlayerCommonInfoObserver* observer) { _observer = observer; }
    virtual engine::ControlButton* getBackButton() const { return _backButton.get(); }
    virtual void setBackButton(engine::ControlButton* button) { _backButton = button; }
    virtual engine::ControlButton* getPrevControllerButton() const { return _prevControllerButton.get(); }
    virtual void setPrevControllerButton(engine::ControlButton* button) { _prevControllerButton = button; }
    virtual engine::ControlButton* getNextControllerButton() const { return _nextControllerButton.get(); }
    virtual void setNextControllerButton(engine::ControlButton* button) { _nextControllerButton = button; }
    virtual engine::ControlButton* getController01Button() const { return _controllerButtons[0].get(); }
    virtual void setController01Button(engine::ControlButton* button) { _controllerButtons[0] = button; }
    virtual engine::ControlButton* getController02Button() const { return _controllerButtons[1].get(); }
    virtual void setController02Button(engine::ControlButton* button) { _controllerButtons[1] = button; }
    virtual engine::ControlButton* getController03Button() const { return _controllerButtons[2].get(); }
    virtual void setController03Button(engine::ControlButton* button) { _controllerButtons[2] = button; }
    virtual engine::ControlButton* getController04Button() const { return _controllerButtons[3].get(); }
    virtual void setController04Button(engine::ControlButton* button) { _controllerButtons[3] = button; }
    virtual engine::ControlButton* getPrevUnitButton() const { return _prevUnitButton.get(); }
    virtual void setPrevUnitButton(engine::ControlButton* button) { _prevUnitButton = button; }
    virtual engine::ControlButton* getNextUnitButton() const { return _nextUnitButton.get(); }
    virtual void setNextUnitButton(engine::ControlButton* button) { _nextUnitButton = button; }
    virtual engine::Label* getUnitNameLabel() const { return _unitNameLabel.get(); }
    virtual void setUnitNameLabel(engine::Label* label) { _unitNameLabel = label; }
    virtual engine::Label* getIndexLabel() const { return _indexLabel.get(); }
    virtual void setIndexLabel(engine::Label* label) { _indexLabel = label; }
    virtual engine::Sprite* getRareNumber() const { return _rareNumber.get(); }
    virtual void setRareNumber(engine::Sprite* sprite) { _rareNumber = sprite; }
    virtual engine::Sprite* getAttributeMark() const { return _attributeMark.get(); }
    virtual void setAttributeMark(engine::Sprite* sprite) { _attributeMark = sprite; }

    // Each bound button tagged and wired to actionOfButton; an unbound one is skipped.
    void initAtLoaded();
    void setupButton(engine::ControlButton* button, int tag);
    // By the sender's tag, to the observer; nothing without one or for a sender that is no control
    // button. Unit paging waits while a finger still holds either unit button.
    virtual void actionOfButton(engine::Ref* sender, engine::Control::EventType event);

    // The rarity's picture, "<rarity>.png" of the rarity folder.
    void updateRare(int rarity);
    void updateAttribute(int attribute);
    // Invisible and scaled to 0; nothing for null.
    static void hideButton(engine::ControlButton* button);
    // Every paging button; the back button stays.
    virtual void hideControllerButtons();
    void setupPagingNavigation(int count);
    void updatePagingNavigation(int index);

    std::string getDumpClassName() const override { return "QOXMotionPlayerCommonInfo"; }

protected:
    // The tags of the controller and unit buttons, which a bar with more controller buttons moves.
    struct ButtonTags {
        int firstController;
        int lastController;
        int prevUnit;
        int nextUnit;
    };
    // The press of the button with the tag, to the observer; the controller buttons by their index.
    void reportPress(int tag, const ButtonTags& tags);
    bool isUnitButtonHeld() const;

private:
    QOXMotionPlayerCommonInfoObserver* _observer = nullptr;
    engine::RefPtr<engine::ControlButton> _backButton;
    engine::RefPtr<engine::ControlButton> _prevControllerButton;
    engine::RefPtr<engine::ControlButton> _nextControllerButton;
    engine::RefPtr<engine::ControlButton> _controllerButtons[4];
    engine::RefPtr<engine::ControlButton> _prevUnitButton;
    engine::RefPtr<engine::ControlButton> _nextUnitButton;
    engine::RefPtr<engine::Label> _unitNameLabel;
    engine::RefPtr<engine::Label> _indexLabel;
    engine::RefPtr<engine::Sprite> _rareNumber;
    engine::RefPtr<engine::Sprite> _attributeMark;
};
