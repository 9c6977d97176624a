#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Profile/QOXProfileCommentNode.h"
#include "Profile/QOXProfileCommentNodeObserver.h"
#include "Profile/QOXProfileStatusNode.h"
#include "Profile/QOXProfileStatusNodeObserver.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

#include <string>

class MenuItemImageWithTitle;
class QOXInfoDialog;
class QOXProfileUILayerObserver;

namespace engine {
class MenuItem;
class Node;
} // namespace engine

// The profile card the profile page lays over its garden: the player's name, the shown unit's
// status, the comment balloon, the like counter and button, the server-defined buttons (up to the
// layout's four), the previous and next buttons and back. Everything comes from the profile
// dictionary of the server's reply; a field of the profile changes only when its key is there, so
// a partial reply (a "friend" request's) keeps the rest. A button opens a server page, or sends a
// request whose reply replaces the profile, or first asks in a dialog. Request paths the server
// hands over are checked before anything is sent, and pictures it names are looked up only as
// plain names under "phtml".
class QOXProfileUILayer : public CCBCustomLayer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public QOXInfoDialogObserver,
                          public QOXProfileStatusNodeObserver,
                          public QOXProfileCommentNodeObserver {
public:
    static constexpr const char* kLoaderName = "QOXProfileUILayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/profile/QOXProfileUILayer.ccbi";
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr int kDialogTag = 100;
    static constexpr int kOkItemTag = 111;
    static constexpr int kCloseItemTag = 112;
    static constexpr const char* kFriendRequestTag = "friend";
    static constexpr const char* kLikeRequestTag = "like";
    static constexpr const char* kDefaultReturnUrl = "/mypage/index";
    static constexpr const char* kLikedPicture = "phtml/img/qox/profile/btn_like.png";
    static constexpr const char* kLikePicture = "phtml/img/qox/profile/btn_like_.png";
    static constexpr const char* kOkPicture = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kClosePicture = "phtml/sp/image/com/red-s-btn.png";
    static constexpr const char* kDefaultTimeline = "Default Timeline";
    // "replace" of a button: open its url as a page.
    static constexpr int kReplacePage = 1;

    // What the card shows of the profile, with the defaults of a profile never given.
    struct Profile {
        bool isLike = false;
        int likeNum = 0;
        std::string name;
        std::string comment;
        std::string returnUrl = kDefaultReturnUrl;
        std::string likeUrl;
        std::string prevUrl;
        std::string nextUrl;
    };

    ENGINE_CREATE_FUNC(QOXProfileUILayer)

    QOXProfileUILayer() = default;
    ~QOXProfileUILayer() override;

    // The card read from its layout file (with its status and comment nodes); null (with a log
    // line) when the file does not build or its root is another class.
    static QOXProfileUILayer* createFromCcbi();

    bool init() override;
    // Becomes the observer of its status node and comment node.
    void onEnter() override;

    // "Title", "LikeNum", "ButtonNode", "LikeButton", "PrevButton", "NextButton", "StatusNode",
    // "CommentNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // None.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfButton", "actionOfBackButton", "actionOfLikeButton", "actionOfPrevButton",
    // "actionOfNextButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The profile dictionary: record keys, unit, buttons, then the display, the dialog it carries
    // and the stored folded comment. Nothing for null.
    void setup(engine::Dictionary* profile);
    // The record keys present in the dictionary.
    void setProfile(engine::Dictionary* profile);
    // A new owned unit from the unit dictionary in place of the shown one; null keeps the shown one.
    void setUnit(engine::Dictionary* unit);
    // Kept (retained); null keeps the buttons shown.
    void setButtons(engine::Dictionary* buttons);

    using engine::Node::update;
    // Every part of the card from the record, the buttons and the unit.
    void update();
    void updateProfile();
    void updateLikeNum();
    void updateLikeButton();
    void updateButtons();
    void updateChangeButtons();
    void updateTimeline();

    // The dialog of the dictionary over the card, in place of a shown modal layer; true when one
    // was shown. Needs a text, a closing title and a running in-house scene.
    bool showDialog(engine::Dictionary* dialog);
    // The dialog on the card (tag kDialogTag), or null.
    QOXInfoDialog* getDisplayedDialog() const;
    // A dialog item with the title in the menus' font, the picture or, when it is empty or not
    // found, the fallback; null for an empty title.
    static MenuItemImageWithTitle* generateMenuItemImage(const std::string& title, int tag,
                                                         const std::string& picture, const char* fallback);

    // The selected button's url: a page in the web scene ("replace" 1) or a "friend" request.
    void request();
    // Counts the like at once and sends it one way; only with an observer.
    void like();

    // Each only while the card is shown.
    void actionOfButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfBackButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfLikeButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfPrevButton(engine::Ref* sender, engine::Control::EventType event);
    void actionOfNextButton(engine::Ref* sender, engine::Control::EventType event);

    // The dialog goes; its confirming item runs the request, its closing item only sounds.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    // The status node's taps, with the shown unit.
    void selectedUnit() override;
    void selectedUnitWithLongTouch() override;
    // The comment node's buttons, passed on.
    void selectedHide(QOXProfileCommentNode* node) override;
    void selectedAppear(QOXProfileCommentNode* node) override;

    const Profile& getProfile() const { return _profile; }
    bool isLike() const { return _profile.isLike; }
    int getLikeNum() const { return _profile.likeNum; }
    const std::string& getName() const { return _profile.name; }
    const std::string& getComment() const { return _profile.comment; }
    const std::string& getReturnUrl() const { return _profile.returnUrl; }
    const std::string& getLikeUrl() const { return _profile.likeUrl; }
    const std::string& getPrevUrl() const { return _profile.prevUrl; }
    const std::string& getNextUrl() const { return _profile.nextUrl; }
    QOXUnit* getUnit() const { return _unit.get(); }
    engine::Dictionary* getButtons() const { return _buttons.get(); }

    // Not retained.
    virtual QOXProfileUILayerObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXProfileUILayerObserver* observer) { _observer = observer; }
    virtual engine::Label* getTitle() const { return _title.get(); }
    virtual engine::Label* getLikeNumLabel() const { return _likeNum.get(); }
    virtual engine::Node* getButtonNode() const { return _buttonNode.get(); }
    virtual engine::ControlButton* getLikeButton() const { return _likeButton.get(); }
    virtual engine::ControlButton* getNextButton() const { return _nextButton.get(); }
    virtual engine::ControlButton* getPrevButton() const { return _prevButton.get(); }
    virtual QOXProfileStatusNode* getStatusNode() const { return _statusNode.get(); }
    virtual QOXProfileCommentNode* getCommentNode() const { return _commentNode.get(); }
    // Not retained: an entry of the buttons dictionary.
    virtual engine::Dictionary* getSelectedData() const { return _selectedData; }
    virtual void setSelectedData(engine::Dictionary* data) { _selectedData = data; }

    std::string getDumpClassName() const override { return "QOXProfileUILayer"; }

private:
    // The url of a server-given page or request path, checked; "" (with a warning) when refused.
    static std::string checkedPath(const std::string& url, const char* what);
    static void openInWebScene(const std::string& url);

    QOXProfileUILayerObserver* _observer = nullptr;
    engine::RefPtr<QOXUnit> _unit;
    engine::RefPtr<engine::Dictionary> _buttons;
    engine::Dictionary* _selectedData = nullptr;
    Profile _profile;
    engine::RefPtr<engine::Label> _title;
    engine::RefPtr<engine::Label> _likeNum;
    engine::RefPtr<engine::Node> _buttonNode;
    engine::RefPtr<engine::ControlButton> _likeButton;
    engine::RefPtr<engine::ControlButton> _prevButton;
    engine::RefPtr<engine::ControlButton> _nextButton;
    engine::RefPtr<QOXProfileStatusNode> _statusNode;
    engine::RefPtr<QOXProfileCommentNode> _commentNode;
};
