#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class GardenEditHeaderObserver;
class GardenEditorDataSource;
class QOXHeaderInfo;

// The bar at the top of the screen while the home garden is edited: the player's name, the open
// guest slots with a "+" to buy one more, the home-coin balance with a "+" that leads to the shop,
// and a toggle that slides the bar away and back. The buttons only tell the observer.
class GardenEditHeader : public CCBCustomLayer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "GardenEditHeader";
    static constexpr const char* kLayoutFile = "ccbi/garden/edit/GardenEditHeader.ccbi";
    static constexpr const char* kTimelineOpen = "open";
    static constexpr const char* kTimelineClose = "close";
    // The gap between the coin picture and the left edge of the balance.
    static constexpr float kCoinGap = 12.0f;

    ENGINE_CREATE_FUNC(GardenEditHeader)

    GardenEditHeader() = default;
    ~GardenEditHeader() override;

    // The bar read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static GardenEditHeader* createFromCcbi();

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Each does nothing without an observer; only the guest "+" plays the click sound.
    void actionOfGuestPlusButton(engine::Ref* sender);
    void actionOfHomeCoinPlusButton(engine::Ref* sender);
    void actionOfToggleButton(engine::Ref* sender);

    virtual GardenEditHeaderObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardenEditHeaderObserver* observer) { _observer = observer; }
    virtual engine::Label* getNameLabel() const { return _nameLabel.get(); }
    virtual void setNameLabel(engine::Label* label) { _nameLabel = label; }
    virtual engine::Label* getGuestLabel() const { return _guestLabel.get(); }
    virtual void setGuestLabel(engine::Label* label) { _guestLabel = label; }
    virtual engine::Label* getHomeCoinLabel() const { return _homeCoinLabel.get(); }
    virtual void setHomeCoinLabel(engine::Label* label) { _homeCoinLabel = label; }
    virtual engine::Sprite* getHomeCoinSprite() const { return _homeCoinSprite.get(); }
    virtual void setHomeCoinSprite(engine::Sprite* sprite) { _homeCoinSprite = sprite; }

    // The name, the open guest slots and the balance, with the coin picture kept left of the
    // balance; nothing when either is null.
    void update(GardenEditorDataSource* data, QOXHeaderInfo* header);

    // Slides the bar in and marks it open; nothing without the layout's timelines.
    void runOpenAnimation();
    // Slides the bar away, only when it is open.
    void runCloseAnimation();
    bool isClosed() const { return _closed; }

    std::string getDumpClassName() const override { return "GardenEditHeader"; }

private:
    GardenEditHeaderObserver* _observer = nullptr;
    engine::RefPtr<engine::Label> _nameLabel;
    engine::RefPtr<engine::Label> _guestLabel;
    engine::RefPtr<engine::Label> _homeCoinLabel;
    engine::RefPtr<engine::Sprite> _homeCoinSprite;
    bool _closed = true;
};
