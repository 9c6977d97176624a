#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Menu.h"

#include <string>
#include <vector>

class MarqueeLayer;
class MenuItemAnimationImage;
class QOXBannerBoard;
class QOXMyPageDataSource;
class QOXMyPageLayer;

namespace engine {
class Dictionary;
class Node;
class Sprite;
class Texture2D;
} // namespace engine

// The controls the home page lays over its garden: the buttons and icons of its layout file, each
// shown, placed, sized, pictured, badged and captioned as the page's reply says; the banner board;
// the scrolling news band. A minute without touches slides the layer out of the way so the garden
// can be watched, and the next touch brings it back, but only while the reply allows it and
// nothing else (a dialog, the banner list, the menu top) is in front of the player.
class QOXMyPageUILayer : public CCBCustomLayer,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public KWCCBAnimationManagerDelegate {
public:
    static constexpr const char* kLoaderName = "QOXMyPageUILayer";
    static constexpr const char* kButtonLoaderName = "MenuItemAnimationImage";
    static constexpr const char* kLayoutFile = "ccbi/qox/mypage/QOXMyPageUILayer.ccbi";

    static constexpr const char* kTimelineMarquee = "marquee";
    static constexpr const char* kTimelineHide = "hide";
    static constexpr const char* kTimelineAppear = "appear";

    // The label of a button's caption group.
    static constexpr int kCaptionLabelTag = 101;
    // Where a badge sits, measured from a button's top right corner.
    static constexpr float kBadgeInsetX = 25.0f;
    static constexpr float kBadgeInsetY = 20.0f;
    // From this count on a badge says the button's box is full rather than how many wait.
    static constexpr int kBadgeFullCount = 100;
    static constexpr const char* kBadgeFullText = "Full";
    // The news band, when it runs, covers the bottom of the screen; the board makes way for it.
    static constexpr float kMarqueeRaise = 20.0f;

    static constexpr float kHideDelay = 60.0f;
    static constexpr float kHideRetryDelay = 0.5f;
    static constexpr float kBannerBoardMoveSeconds = 0.5f;
    static constexpr float kBannerBoardEaseRate = 2.0f;
    static constexpr int kBannerBoardMoveActionTag = 1420;

    // The corners a server position is measured from.
    enum PosType {
        kPosBottomLeft = 1,
        kPosTopLeft = 2,
        kPosTopRight = 3,
        kPosBottomRight = 4,
    };

    ENGINE_CREATE_FUNC(QOXMyPageUILayer)

    QOXMyPageUILayer() = default;
    ~QOXMyPageUILayer() override;

    // The layer read from its layout file (parent size zero), its own timelines' delegate; null
    // (with a log line) without the file or when its root is of another class.
    static QOXMyPageUILayer* createFromCcbi();

    bool init() override;
    // Puts the news band into the marquee node, which stays hidden until there is news.
    void onEnter() override;

    // "Menu" (a menu) and "MarqueeNode".
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfMenuItem" for every button.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // None.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The end of one of this layer's timelines, handed up with this layer as the node.
    void completedAnimationSequenceNamed(const char* name) override;
    // Handed up unchanged to the nearest ancestor that listens.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    virtual QOXMyPageLayer* getMyPageLayer() const { return _myPageLayer; }
    // Not retained: the page owns this layer.
    virtual void setMyPageLayer(QOXMyPageLayer* page) { _myPageLayer = page; }
    virtual engine::Menu* getMenu() const { return _menu.get(); }
    virtual engine::Node* getMarqueeNode() const { return _marqueeNode.get(); }
    virtual QOXBannerBoard* getBannerBoard() const { return _bannerBoard.get(); }
    virtual MarqueeLayer* getMarquee() const { return _marquee.get(); }

    // Buttons, icons, news, banner board and the UI action flag from the model, then the hide
    // timer armed. Nothing for null.
    void setup(QOXMyPageDataSource* dataSource);
    // Each member (tag text to button dictionary), in the dictionary's order: the menu item of
    // that tag, then the caption group of that tag. Nothing for null.
    void setupButtons(engine::Dictionary* buttons);
    // Each member (tag text to icon dictionary): the sprite of that tag. Nothing for null.
    void setupIcons(engine::Dictionary* icons);
    // With texts (and the band made): the band fills the marquee node and runs, the node shows and
    // the "marquee" timeline plays. With none the node stays hidden.
    void setupMarquee(const std::vector<std::string>& texts);
    // A new board from the dictionary in place of the old one; nothing for null.
    void updateBannerBoard(engine::Dictionary* banners);

    // Visibility, "visible", "path", position, "badge", "scale" of one button.
    void updateButton(MenuItemAnimationImage* button, engine::Dictionary* parameters);
    // The caption group follows its button: text, scale, position and visibility; hidden when its
    // button is missing or hidden.
    void updateNode(engine::Node* node, engine::Dictionary* parameters);
    // "visible" (a missing one hides), "path", "scale" of one icon.
    void updateIcon(engine::Sprite* icon, engine::Dictionary* parameters);
    // The point measured from the corner of the type, in this layer's content.
    engine::Vec2 positionOf(int posType, float x, float y) const;
    // "pos_x", "pos_y" and "pos_type", when all three are there, place the node.
    void updatePos(engine::Node* node, engine::Dictionary* parameters);
    // A badge of the count on the button; nothing for 0 or less.
    void updateBadge(engine::Node* button, int count);

    // Shows or hides the layer and the board with it.
    void setActive(bool active);
    bool isActive() const;
    bool isHidden() const { return _hidden; }
    bool getUIActionFlg() const { return _uiAction; }
    void setUIActionFlg(bool enabled) { _uiAction = enabled; }
    const engine::Vec2& getBannerBoardPosition() const { return _bannerBoardPosition; }

    // hide() once, 60 s from now (an earlier arming is replaced).
    void registerActionOfHide();
    void removeActionOfHide();
    // registerActionOfHide() once, 0.5 s from now.
    void reRegisterActionOfHide();
    // Whether the layer may slide by itself now.
    bool canAction() const;
    // Slides away when it may; otherwise tries again 60.5 s later.
    void hide();
    // Comes back when it slid away and may; true when it started to.
    bool appear();
    // The board's move for the timeline "hide" or "appear".
    void actionBannerBoard(const std::string& name);

    // A button's press.
    void actionOfMenuItem(engine::Ref* sender);
    // What the button of the tag does, by its "url".
    void changePageByTag(int tag);
    // Opens the full banner list between header and footer.
    void showBannerList();

    std::string getDumpClassName() const override { return "QOXMyPageUILayer"; }

private:
    // The hide timer's callbacks.
    void hideByTimer(float dt);
    void registerByTimer(float dt);
    // The texture of a server path, or null when the name is refused or found nowhere.
    static engine::Texture2D* textureOfPath(engine::Ref* path);
    // The page's buttons dictionary; null without page or model.
    engine::Dictionary* buttonsOfPage() const;
    bool hasBannerList() const;

    QOXMyPageLayer* _myPageLayer = nullptr;
    engine::RefPtr<engine::Menu> _menu;
    engine::RefPtr<engine::Node> _marqueeNode;
    engine::RefPtr<MarqueeLayer> _marquee;
    engine::RefPtr<QOXBannerBoard> _bannerBoard;
    engine::Vec2 _bannerBoardPosition;
    bool _hidden = false;
    bool _uiAction = false;
};
