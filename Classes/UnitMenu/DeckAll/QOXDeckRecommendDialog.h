#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Widget/KWMenu.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/ControlButton.h"

#include <string>

class QOXDeckRecommendDialogObserver;

namespace engine {
class Event;
class Menu;
class Touch;
} // namespace engine

// Where the player says what kind of party the server should propose: one attribute and one type
// (one highlighted item in each menu), whether a healer is wanted and whether the current leader
// stays in slot 1 (two switches). Yes hands the four choices to the observer, No tells it the
// player declined; both then dismiss the running scene's modal layer the dialog is shown in. Each
// dialog starts from the defaults, so nothing carries over from an earlier opening. Touches that
// begin inside it go no further, so only a tap outside closes its close-on-tap layer (without a
// word to the observer).
class QOXDeckRecommendDialog : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver,
                               public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "QOXDeckRecommendDialog";
    static constexpr const char* kMenuLoaderName = "KWMenu";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitdeck/QOXDeckRecommendDialog.ccbi";
    static constexpr int kDefaultAttr = 0;
    static constexpr int kDefaultType = 1;

    ENGINE_CREATE_FUNC(QOXDeckRecommendDialog)

    QOXDeckRecommendDialog() = default;
    ~QOXDeckRecommendDialog() override;

    // The dialog read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXDeckRecommendDialog* createFromCcbi();

    bool init() override;
    // Takes the touches inside its own rectangle and shows the current attribute and type.
    void onEnter() override;
    // Lets go of its touches.
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key declines; other keys do nothing.
    void keyClick(int key) override;

    virtual QOXDeckRecommendDialogObserver* getObserver() const { return _observer; }
    // Not retained.
    virtual void setObserver(QOXDeckRecommendDialogObserver* observer) { _observer = observer; }
    virtual KWMenu* getAttrMenu() const { return _attrMenu.get(); }
    virtual void setAttrMenu(KWMenu* menu) { _attrMenu = menu; }
    virtual KWMenu* getTypeMenu() const { return _typeMenu.get(); }
    virtual void setTypeMenu(KWMenu* menu) { _typeMenu = menu; }
    virtual KWMenu* getHealerMenu() const { return _healerMenu.get(); }
    virtual void setHealerMenu(KWMenu* menu) { _healerMenu = menu; }
    virtual KWMenu* getLeaderMenu() const { return _leaderMenu.get(); }
    virtual void setLeaderMenu(KWMenu* menu) { _leaderMenu = menu; }
    virtual engine::ControlButton* getNoButton() const { return _noButton.get(); }
    virtual void setNoButton(engine::ControlButton* button) { _noButton = button; }
    virtual engine::ControlButton* getYesButton() const { return _yesButton.get(); }
    virtual void setYesButton(engine::ControlButton* button) { _yesButton = button; }
    virtual int getSelectedAttr() const { return _selectedAttr; }
    virtual int getSelectedType() const { return _selectedType; }
    virtual bool getSelectedHealer() const { return _selectedHealer; }
    virtual bool getSelectedLeader() const { return _selectedLeader; }

    void actionOfMenuItemByAttr(engine::Ref* sender);
    void actionOfMenuItemByType(engine::Ref* sender);
    void actionOfMenuItemByHealer(engine::Ref* sender);
    void actionOfMenuItemByLeader(engine::Ref* sender);
    void actionOfNoButton(engine::Ref* sender);
    void actionOfYesButton(engine::Ref* sender);

    // Only the menu's image item tagged `tag` looks selected; nothing for no menu.
    static void changeSelectedItem(engine::Menu* menu, int tag);
    // The observer hears the choices (or the refusal), then the modal layer goes.
    void closeWithYes();
    void closeWithNo();

    std::string getDumpClassName() const override { return "QOXDeckRecommendDialog"; }

private:
    // Whether the touch lies inside the dialog's own rectangle (its content size in its space).
    bool isInside(const engine::Touch* touch) const;
    // The tapped item alone looks selected in its menu and its tag becomes the choice.
    static void choose(engine::Menu* menu, int& choice, engine::Ref* sender);
    // The switch flips and its item shows the new state.
    static void flip(bool& choice, engine::Ref* sender);

    QOXDeckRecommendDialogObserver* _observer = nullptr;
    engine::RefPtr<KWMenu> _attrMenu;
    engine::RefPtr<KWMenu> _typeMenu;
    engine::RefPtr<KWMenu> _healerMenu;
    engine::RefPtr<KWMenu> _leaderMenu;
    engine::RefPtr<engine::ControlButton> _noButton;
    engine::RefPtr<engine::ControlButton> _yesButton;
    int _selectedAttr = kDefaultAttr;
    int _selectedType = kDefaultType;
    bool _selectedHealer = false;
    bool _selectedLeader = false;
};
