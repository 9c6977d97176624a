#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "Maintenance/KeyEventHandleLayerObserver.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <vector>

class QOXUnit;
class QOXUnitContainer;

namespace engine {
class Event;
class Touch;
} // namespace engine

// The question the sell page asks before a sale: how much Silver the chosen units bring, a
// warning with a row of icons (eight a row) for each chosen unit of rarity 3 or more that is not a
// sell material, and, while selling earns summon tickets and a chosen unit gives any, how many
// tickets the sale earns. The window grows with the rows and the ticket line. Yes and No call the
// page's callbacks with the dialog, then close the running scene's modal layer; the back key
// answers No. Touches on the window go no further, so only a tap outside closes the modal layer
// (without a callback).
class QOXSellDialog : public CCBCustomLayer,
                      public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public KeyEventHandleLayerObserver {
public:
    using Callback = void (engine::Ref::*)(engine::Node*);

    static constexpr const char* kLoaderName = "QOXSellDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/unitsell/QOXSellDialog.ccbi";
    static constexpr int kRareMinimum = 3;
    static constexpr int kSellMaterialType = 3;
    static constexpr int kIconsPerRow = 8;
    static constexpr float kIconPitch = 70.0f;
    static constexpr float kWindowHeight = 360.0f;

    ENGINE_CREATE_FUNC(QOXSellDialog)

    QOXSellDialog() = default;
    ~QOXSellDialog() override;

    // The dialog read from its layout file, calling back into `target`; null (with a log line)
    // without the file or when its root is of another class.
    static QOXSellDialog* createFromCcbi(QOXUnitContainer* container, engine::Ref* target, Callback yesCallback,
                                         Callback noCallback);
    template <typename T>
    static QOXSellDialog* createFromCcbi(QOXUnitContainer* container, T* target, void (T::*yes)(engine::Node*),
                                         void (T::*no)(engine::Node*))
    {
        return createFromCcbi(container, target, static_cast<Callback>(yes), static_cast<Callback>(no));
    }

    bool init() override;
    // Takes the touches on its window, listens for the back key in the menu scene, writes the
    // sale's Silver and lays out the warning and the ticket line.
    void onEnter() override;
    // Lets go of the back key and its touches.
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    // The back key answers No.
    void keyClick(int key) override;

    void actionOfYesButton(engine::Ref* sender);
    void actionOfNoButton(engine::Ref* sender);
    void closeWithYes();
    void closeWithNo();

    // Stores whether tickets can be earned and hides the ticket line until the layout shows it.
    void setVisibleOfTicket(bool visible);
    bool isVisibleOfTicket() const { return _ticketVisible; }

    // The chosen units of at least that rarity, by selection number.
    std::vector<QOXUnit*> getSelectedUnitsByRare(int minimum) const;
    // The chosen units that earn a summon ticket, by selection number.
    std::vector<QOXUnit*> getSelectedUnitsByTicket() const;
    static void sortBySelectionNumber(std::vector<QOXUnit*>& units);
    static void removeSellMaterialFromUnits(std::vector<QOXUnit*>& units);
    // The warning rows and the ticket line, and the window grown to hold them.
    void setupAlertRare();

    virtual engine::Scale9Sprite* getWindowScaleSprite() const { return _windowScaleSprite.get(); }
    virtual void setWindowScaleSprite(engine::Scale9Sprite* sprite) { _windowScaleSprite = sprite; }
    virtual engine::ControlButton* getNoButton() const { return _noButton.get(); }
    virtual void setNoButton(engine::ControlButton* button) { _noButton = button; }
    virtual engine::ControlButton* getYesButton() const { return _yesButton.get(); }
    virtual void setYesButton(engine::ControlButton* button) { _yesButton = button; }
    virtual engine::Label* getCoinLabel() const { return _coinLabel.get(); }
    virtual void setCoinLabel(engine::Label* label) { _coinLabel = label; }
    virtual engine::Label* getAlertLabel() const { return _alertLabel.get(); }
    virtual void setAlertLabel(engine::Label* label) { _alertLabel = label; }
    virtual engine::Label* getTicketLabel() const { return _ticketLabel.get(); }
    virtual void setTicketLabel(engine::Label* label) { _ticketLabel = label; }
    virtual engine::Node* getMessageNode() const { return _messageNode.get(); }
    virtual void setMessageNode(engine::Node* node) { _messageNode = node; }
    virtual engine::Node* getButtonNode() const { return _buttonNode.get(); }
    virtual void setButtonNode(engine::Node* node) { _buttonNode = node; }
    virtual engine::Node* getTicketNode() const { return _ticketNode.get(); }
    virtual void setTicketNode(engine::Node* node) { _ticketNode = node; }

    std::string getDumpClassName() const override { return "QOXSellDialog"; }

private:
    std::vector<QOXUnit*> selectedUnits() const;
    void answer(Callback callback);

    engine::RefPtr<engine::Scale9Sprite> _windowScaleSprite;
    engine::RefPtr<engine::ControlButton> _noButton;
    engine::RefPtr<engine::ControlButton> _yesButton;
    engine::RefPtr<engine::Label> _coinLabel;
    engine::RefPtr<engine::Label> _alertLabel;
    engine::RefPtr<engine::Label> _ticketLabel;
    engine::RefPtr<engine::Node> _messageNode;
    engine::RefPtr<engine::Node> _buttonNode;
    engine::RefPtr<engine::Node> _ticketNode;
    engine::Ref* _target = nullptr;
    Callback _yesCallback = nullptr;
    Callback _noCallback = nullptr;
    QOXUnitContainer* _container = nullptr;
    bool _ticketVisible = false;
};
