#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <map>
#include <string>
#include <vector>

class QOXGachaTopBannerNode;
class QOXGachaTopBannerNodeObserver;
class QOXGachaTopUILayerObserver;
class TouchUtils;

namespace engine {
class Event;
class Touch;
} // namespace engine

// What the gacha top page shows: the player's counters in the header, the selected gacha's
// pictures, navigation text and draw buttons, the banner carousel, and the area in which a quick
// sideways flick changes the gacha. It knows nothing of the server: the page hands it texts and
// picture names and hears every button through the observer. Pictures come from the server, so
// each name is checked before it is loaded; a refused name, or one found nowhere, counts as none.
class QOXGachaTopUILayer : public CCBCustomLayer,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXGachaTopUILayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/gacha/QOXGachaTopUILayer.ccbi";
    // A button's round badge.
    static constexpr int kBadgeTag = 100;
    // The header's label of medals just added, beside the medal count.
    static constexpr int kAddedMedalLabelTag = 101;
    static constexpr int kAddMedalSoundMappingNo = 547;
    // The badge's centre, measured inwards from the button's top right corner.
    static constexpr float kBadgeInset = 10.0f;

    // The added-medal effect: a framed medal and text that rise while they fade in and out.
    static constexpr const char* kMedalFrameImage = "phtml/img/qox/common/window-shadow.png";
    static constexpr const char* kMedalIconImage = "phtml/sp/image/item/icon-medal_.png";
    static constexpr const char* kMedalFont = "fonts/gsan-serif2.fnt";
    static constexpr float kMedalFontSize = 42.0f;
    static constexpr float kMedalIconScale = 0.7f;
    static constexpr float kMedalFramePadding = 10.0f;
    static constexpr float kMedalFadeInSeconds = 0.1f;
    static constexpr float kMedalHoldSeconds = 1.0f;
    static constexpr float kMedalFadeOutSeconds = 0.1f;
    static constexpr float kMedalRise = 16.0f;

    ENGINE_CREATE_FUNC(QOXGachaTopUILayer)

    QOXGachaTopUILayer();
    ~QOXGachaTopUILayer() override;

    // The layer read from its layout file (with the carousel's loader for the carousel inside it)
    // at the window size; null, with a log line, without the file or when its root is of another
    // class.
    static QOXGachaTopUILayer* createFromCcbi();

    // Makes the flick reader and starts hearing touches, one by one and without claiming them
    // from anyone else.
    void onEnter() override;

    // A touch is claimed only while sliding is on and it starts inside the flick area.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // A flick to the left shows the next gacha, to the right the previous one.
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // The members of the layout (see the getters); a node of the wrong kind is refused with a log
    // line and the member stays empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // "actionOfDetailButton", "actionOfRateButton", "actionOfFriendButton",
    // "actionOfFriendMateButton", "actionOfExchangeButton", "actionOfPrevButton",
    // "actionOfNextButton".
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    virtual QOXGachaTopUILayerObserver* getObserver() const { return _observer; }
    // Not retained: the page owns this layer.
    virtual void setObserver(QOXGachaTopUILayerObserver* observer) { _observer = observer; }

    virtual engine::Label* getNameLabel() const { return _nameLabel.get(); }
    virtual engine::Label* getFriendPointNumLabel() const { return _friendPointNumLabel.get(); }
    virtual engine::Label* getCoinNumLabel() const { return _coinNumLabel.get(); }
    virtual engine::Label* getHeaderMedalNumLabel() const { return _headerMedalNumLabel.get(); }
    virtual engine::Label* getExchangeMedalNumLabel() const { return _exchangeMedalNumLabel.get(); }
    virtual engine::Sprite* getBgSprite() const { return _bgSprite.get(); }
    virtual engine::Sprite* getNaviSprite() const { return _naviSprite.get(); }
    virtual engine::Sprite* getMainSprite() const { return _mainSprite.get(); }
    virtual engine::Sprite* getNameSprite() const { return _nameSprite.get(); }
    virtual engine::Sprite* getBalloonSprite() const { return _balloonSprite.get(); }
    virtual engine::Sprite* getPlateSprite() const { return _plateSprite.get(); }
    virtual engine::Sprite* getExchangeUnitSprite() const { return _exchangeUnitSprite.get(); }
    virtual engine::Node* getHeaderNode() const { return _headerNode.get(); }
    virtual engine::Node* getNaviTextNode() const { return _naviTextNode.get(); }
    virtual engine::Node* getFlickNode() const { return _flickNode.get(); }
    virtual engine::Node* getExecButtonNode() const { return _execButtonNode.get(); }
    virtual engine::ControlButton* getRateButton() const { return _rateButton.get(); }
    virtual engine::ControlButton* getDetailButton() const { return _detailButton.get(); }
    virtual engine::ControlButton* getFriendButton() const { return _friendButton.get(); }
    virtual engine::ControlButton* getFriendMateButton() const { return _friendMateButton.get(); }
    virtual engine::ControlButton* getPrevButton() const { return _prevButton.get(); }
    virtual engine::ControlButton* getNextButton() const { return _nextButton.get(); }
    virtual QOXGachaTopBannerNode* getBannerNode() const;

    void updateNameLabel(const std::string& text);
    void updateCoinNumLabel(const std::string& text);
    void updateFriendPointNumLabel(const std::string& text);
    void updateExchangeMedalNumLabel(const std::string& text);
    // The count; with an added text, the orange added label follows the count, the two ending
    // where the count alone would. The added label is made once and given each new text; an
    // update without one takes it away.
    void updateHeaderMedalNumLabel(const std::string& count, const std::string& added);

    void updateBgSprite(const std::string& path);
    void updateNaviSprite(const std::string& path);
    void updateMainSprite(const std::string& path);
    void updateNameSprite(const std::string& path);
    void updateBalloonSprite(const std::string& path);
    void updatePlateSprite(const std::string& path);
    void updateExchangeUnitSprite(const std::string& path);

    void updateFriendButton(const std::string& image, const std::string& badge);
    void updateFriendMateButton(const std::string& image, const std::string& badge);
    void updateRateButton(const std::string& image);
    void updateDetailButton(const std::string& image);

    // The navigation text's mark-up laid out in its holder, from its top left; mark-up that does
    // not parse is shown as the plain text it is.
    void updateNaviText(const std::string& xml);
    // The draw buttons of the selected gacha, by button number, spread over the main picture's
    // width and centred; a button whose picture does not load is left out but keeps its share.
    void updateExecButtonNode(const std::map<int, std::string>& paths);
    void updateBannerNode(const std::vector<std::string>& paths, int key = 1);
    // Sliding on or off: the previous and next buttons show and work, and flicks count, only when on.
    void updateSlideEnabled(bool enabled);
    bool isSlideEnabled() const { return _slideEnabled; }
    void setBannerNodeObserver(QOXGachaTopBannerNodeObserver* observer);
    void slideBanner(int position);
    // The framed medal and the text rise 16 points over 1.2 s in the middle of the layer, fading
    // in and out, with the medal sound; nothing for an empty text.
    void playAddMedalEffect(const std::string& text);

    // A text shows the label with it; an empty text hides it.
    static void updateLabel(engine::Label* label, const std::string& text);
    // A picture name shows the sprite with it; an empty one hides it. The name is checked first.
    static void updateSprite(engine::Sprite* sprite, const std::string& path);
    // A picture name becomes the button's background (normal and highlighted) at the picture's
    // own size, with the badge text, when there is one, in the round badge near its top right
    // corner; the button shows exactly when it has a picture.
    static void updateControlButton(engine::ControlButton* button, const std::string& image,
                                    const std::string& badge = "");
    // The name when it may be loaded and the search paths hold it; "" otherwise (a name found
    // nowhere is logged once).
    static std::string checkedPicture(const std::string& path);

    // The handlers the layout's buttons and the draw buttons call.
    void actionOfDetailButton(engine::Ref* sender);
    void actionOfRateButton(engine::Ref* sender);
    void actionOfFriendButton(engine::Ref* sender);
    void actionOfFriendMateButton(engine::Ref* sender);
    void actionOfExchangeButton(engine::Ref* sender);
    void actionOfPrevButton(engine::Ref* sender);
    void actionOfNextButton(engine::Ref* sender);
    void actionOfExecButton(engine::Ref* sender);

    TouchUtils* getTouchUtils() const { return _touchUtils.get(); }

    std::string getDumpClassName() const override { return "QOXGachaTopUILayer"; }

private:
    QOXGachaTopUILayerObserver* _observer = nullptr;
    engine::RefPtr<TouchUtils> _touchUtils;
    bool _slideEnabled = true;

    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Label> _friendPointNumLabel;
    engine::RefPtr<engine::Label> _coinNumLabel;
    engine::RefPtr<engine::Label> _headerMedalNumLabel;
    engine::RefPtr<engine::Label> _exchangeMedalNumLabel;
    engine::RefPtr<engine::Sprite> _bgSprite;
    engine::RefPtr<engine::Sprite> _naviSprite;
    engine::RefPtr<engine::Sprite> _mainSprite;
    engine::RefPtr<engine::Sprite> _nameSprite;
    engine::RefPtr<engine::Sprite> _balloonSprite;
    engine::RefPtr<engine::Sprite> _plateSprite;
    engine::RefPtr<engine::Sprite> _exchangeUnitSprite;
    engine::RefPtr<engine::Node> _headerNode;
    engine::RefPtr<engine::Node> _naviTextNode;
    engine::RefPtr<engine::Node> _flickNode;
    engine::RefPtr<engine::Node> _execButtonNode;
    engine::RefPtr<engine::ControlButton> _rateButton;
    engine::RefPtr<engine::ControlButton> _detailButton;
    engine::RefPtr<engine::ControlButton> _friendButton;
    engine::RefPtr<engine::ControlButton> _friendMateButton;
    engine::RefPtr<engine::ControlButton> _prevButton;
    engine::RefPtr<engine::ControlButton> _nextButton;
    engine::RefPtr<QOXGachaTopBannerNode> _bannerNode;
};
