#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Touch/TouchUtils.h"
#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/Menu.h"

#include <string>

class QOXInfoDialog;
class QOXMoviePlayerControlEventObserver;

namespace engine {
class Array;
class Dictionary;
class Event;
class MenuItem;
class MenuItemToggle;
class Touch;
} // namespace engine

// The movie page's control overlay. It silences the page's music and lets the movie run; a tap
// freezes everything the scheduler drives (the engine's global time scale goes to 0) and suspends
// the sound while the control panel ("BGLayer", holding "Menu") shows "REPLAY" and "EXIT"; a
// further tap slides the panel away and resumes. Replay and exit each ask for confirmation in an
// information dialog the page shows; the choices go to the observer.
//
// The panel's menu may also hold, from the layout, a play/pause toggle (tag 1) and a speed toggle
// (tag 2); the controller binds them to its menu handler and keeps them showing the state it is
// in, whichever way that state was reached (a tap on the movie, a toggle, a reset).
//
// Freezing has a name of its own (pausePlaying): the engine node's pause() runs whenever a node
// leaves the stage, and must not suspend the sound then. Leaving always puts the time scale back
// to 1.0 and resumes the sound this controller suspended.
class QOXMoviePlayerController : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public QOXInfoDialogObserver {
public:
    static constexpr const char* kLoaderName = "QOXMoviePlayerController";
    static constexpr const char* kLayoutFile = "ccbi/qox/movieplayer/QOXMoviePlayerController.ccbi";
    static constexpr const char* kPanelMemberName = "BGLayer";
    static constexpr const char* kMenuMemberName = "Menu";
    static constexpr const char* kButtonFont = "fonts/mplus-1c-bold.ttf";
    // For a 640-point-wide design.
    static constexpr float kButtonFontSize = 40.0f;
    static constexpr const char* kDialogYesPicture = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kDialogNoPicture = "phtml/sp/image/com/red-s-btn.png";
    static constexpr float kNormalSpeed = 1.0f;
    static constexpr float kFastSpeed = 2.0f;
    // The panel's hide: this far up, over this long.
    static constexpr float kHideRise = 200.0f;
    static constexpr float kHideSeconds = 0.3f;

    // Tags.
    static constexpr int kTagTogglePlay = 1;
    static constexpr int kTagToggleSpeed = 2;
    // A toggle that, besides the speed toggle, shows normal speed (index 1) once it is chosen.
    static constexpr int kTagToggleNormalSpeed = 6;
    static constexpr int kTagReplay = 7;
    static constexpr int kTagExit = 8;
    static constexpr int kTagReplayDialog = 9;
    static constexpr int kTagExitDialog = 10;
    static constexpr int kTagDialogYes = 11;
    static constexpr int kTagDialogNo = 12;
    static constexpr int kTagHideAction = 14;
    // The toggles' states.
    static constexpr int kIndexPlaying = 0;
    static constexpr int kIndexPaused = 1;
    static constexpr int kIndexFast = 0;
    static constexpr int kIndexNormal = 1;
    // The actions of the menu items.
    static constexpr int kActionPlay = 3;
    static constexpr int kActionPause = 4;
    static constexpr int kActionFast = 5;
    static constexpr int kActionNormal = 6;
    static constexpr int kActionConfirmReplay = 7;
    static constexpr int kActionConfirmExit = 8;

    ENGINE_CREATE_FUNC(QOXMoviePlayerController)

    QOXMoviePlayerController() = default;
    ~QOXMoviePlayerController() override;

    // The controller read from its layout file; null (with a log line) without the file or when
    // its root is of another class.
    static QOXMoviePlayerController* createFromCcbi();

    // The layer's, then a fresh touch utility.
    bool init() override;
    void initTouchUtils();

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Music silenced, the panel hidden at the place the layout gives it, the buttons, playing at
    // normal speed, and a touch listener that lets touches through.
    void onEnter() override;
    // Time scale 1.0, the sound this controller suspended resumed, the listeners gone.
    void onExit() override;

    // Claims touches inside the controller's own rectangle.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    // A tap plays the click and toggles between playing and paused.
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onTapped();

    // Whether the scheduler's time scale is not 0.
    bool isPlaying() const;
    void changePlaySpeed(float speed);
    // Time scale 0, sound suspended, the play/pause toggle showing paused.
    void pausePlaying();
    // Time scale at the play speed, sound resumed, the play/pause toggle showing playing.
    void playback();
    // The play speed, applied at once while playing; the speed toggle follows.
    void playFast();
    void playNormal();
    // Whether the speed toggle shows fast; without that toggle, whether the play speed is fast.
    bool isFastPlaying() const;
    float getPlaySpeed() const { return _playSpeed; }

    // Shows (true) or hides (false) the panel; without an argument, the opposite of what it is.
    void changeVisible(bool visible);
    void changeVisible();
    void runActionOfShow(engine::Node* panel);
    void runActionOfHide(engine::Node* panel);
    // Panel hidden, normal speed, playing.
    void reset();

    // The toggles bound to onOperatedMenuItem; "REPLAY" and "EXIT" in the menu, once.
    void SetupControlButton();
    void onOperatedMenuItem(engine::Ref* sender);
    void actionByUITag(int action);
    // The first toggle item with the tag among the menu's children; null without one.
    engine::MenuItemToggle* getToggleByTag(int tag) const;
    // Shows that sub-item on the toggle with the tag, when there is one.
    void setSelectedIndexByTag(int index, int tag);
    // The index a toggle item shows; the default for anything else (and a toggle showing nothing).
    int getSelectedItemIndexInToggle(engine::MenuItem* item, int defaultIndex) const;

    void confirmReplay();
    void confirmExit();
    void replay();
    void exit();

    // The confirmation of the item's texts, answering to this controller; null for a null item or
    // one whose "text", "btn_yes" or "btn_no" is missing. The caller shows it.
    QOXInfoDialog* createReplayConfirmationDialog(engine::Dictionary* item);
    QOXInfoDialog* createExitConfirmationDialog(engine::Dictionary* item);
    QOXInfoDialog* createConfirmationDialog(int tag, engine::Dictionary* item);
    // The yes (tag 11) and no (tag 12) buttons.
    engine::Array* createDialogItems(const std::string& yes, const std::string& no) const;
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    void onChosenDialogItem(int dialogTag, int itemTag);

    // Not retained.
    QOXMoviePlayerControlEventObserver* getObserver() const { return _observer; }
    void setObserver(QOXMoviePlayerControlEventObserver* observer) { _observer = observer; }
    engine::LayerColor* getBGLayer() const { return _panel.get(); }
    engine::Menu* getMenu() const { return _menu.get(); }
    TouchUtils* getTouchUtils() const { return _touchUtils.get(); }
    const engine::Vec2& getHomePosition() const { return _homePosition; }

    std::string getDumpClassName() const override { return "QOXMoviePlayerController"; }

private:
    QOXMoviePlayerControlEventObserver* _observer = nullptr;
    engine::RefPtr<engine::LayerColor> _panel;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<TouchUtils> _touchUtils;
    float _playSpeed = kNormalSpeed;
    engine::Vec2 _homePosition;
    // Whether the sound is suspended by this controller and not yet resumed.
    bool _soundSuspended = false;
};
