#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>

class GardenEditData;
class GardenEditPurchaseDialogObserver;

namespace engine {
class Event;
class Touch;
} // namespace engine

// Asks whether to exchange home coin for a garden item, with the item's picture, its price and the
// balance. An item the player cannot afford gets the "canNotBuy" look, a purchase button that
// cannot be pressed, and the shop button. Purchase and cancel close the running scene's modal
// layer after telling the observer; the back key cancels; the shop button leaves the dialog open.
// Touches on the dialog go no further; touches beside it are not claimed.
class GardenEditPurchaseDialog : public CCBCustomLayer,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver,
                                 public KeyEventHandleLayerObserver {
public:
    static constexpr const char* kLoaderName = "GardenEditPurchaseDialog";
    static constexpr const char* kTimelineCanBuy = "canBuy";
    static constexpr const char* kTimelineCanNotBuy = "canNotBuy";

    ENGINE_CREATE_FUNC(GardenEditPurchaseDialog)

    GardenEditPurchaseDialog() = default;
    ~GardenEditPurchaseDialog() override;

    // The dialog read from the item's purchase layout; null (with a log line) without the file or
    // when its root is of another class.
    static GardenEditPurchaseDialog* createFromCcbi(const std::string& path);

    // Takes the touches on its own rectangle and the running scene's back key.
    void onEnter() override;
    // Lets go of both.
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key cancels; other keys do nothing.
    void keyClick(int key) override;

    virtual GardenEditPurchaseDialogObserver* getObserver() const { return _observer; }
    virtual void setObserver(GardenEditPurchaseDialogObserver* observer) { _observer = observer; }

    // Holds the item and shows it with its price and the balance, then runs "canBuy" or
    // "canNotBuy"; without canBuy the purchase button is disabled. A thumbnail that does not load
    // leaves the layout's picture.
    void update(GardenEditData* item, int balance, bool canBuy);
    GardenEditData* getItem() const { return _item.get(); }

    void actionOfPurchaseButton(engine::Ref* sender);
    void actionOfCancelButton(engine::Ref* sender);
    void actionOfShopButton(engine::Ref* sender);
    // Dismisses the running scene's shown modal layer.
    void close();

    engine::Sprite* getIconSprite() const { return _iconSprite.get(); }
    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    engine::Label* getPriceLabel() const { return _priceLabel.get(); }
    engine::Label* getMoneyLabel() const { return _moneyLabel.get(); }
    engine::ControlButton* getPurchaseButton() const { return _purchaseButton.get(); }

    std::string getDumpClassName() const override { return "GardenEditPurchaseDialog"; }

private:
    // Tells the observer that the purchase was called off, then closes.
    void cancel();

    GardenEditPurchaseDialogObserver* _observer = nullptr;
    engine::RefPtr<GardenEditData> _item;
    engine::RefPtr<engine::Sprite> _iconSprite;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Label> _priceLabel;
    engine::RefPtr<engine::Label> _moneyLabel;
    engine::RefPtr<engine::ControlButton> _purchaseButton;
    bool _canBuy = false;
};
