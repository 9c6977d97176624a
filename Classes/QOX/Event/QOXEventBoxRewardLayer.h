#pragma once

#include "Collection/Unit/QOXUnitCollectionDetailLayerObserver.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "QOX/Event/QOXEventBoxRewardScrollLayerObserver.h"
#include "QOX/Event/QOXEventRewardLayer.h"

#include <string>

class KWJSON;
class QOXEquipment;
class QOXEventBoxRewardNode;
class QOXEventBoxRewardScrollLayer;
class QOXEventRewardScrollLayer;
class QOXUnit;
class MenuItemImageWithTitle;

namespace engine {
class Array;
class MenuItem;
}

// The event box reward page (menu page 25, "eventboxreward"): the reward page with boxes to open.
// A box's open button asks for confirmation; its OK either follows the box's link or asks the
// server to open it, whose reply is the page's next document (shown whole, with the message after
// an opening or the clear picture it names). A box's picture shows what it holds: a unit card or
// an equipment pop-up. The page keeps no opening state of its own.
class QOXEventBoxRewardLayer : public QOXEventRewardLayer,
                               public QOXEventBoxRewardScrollLayerObserver,
                               public QOXInfoDialogObserver,
                               public QOXUnitCollectionDetailLayerObserver {
public:
    static constexpr int kPageId = 25;
    static constexpr const char* kRequestPath = "eventj/boxReward/";
    static constexpr const char* kRequestTag = "event-box-reward";
    // Dialog items that only close carry this tag, which no box number from a confirmation meets
    // in practice, so every box number (999 too) reaches requestRewardBoxOpen.
    static constexpr int kCloseOnlyItemTag = -1;
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kOkImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kCancelImage = "phtml/sp/image/com/red-s-btn.png";
    static constexpr const char* kOpenedOkTitle = "OK";
    static constexpr unsigned char kDialogOpacity = 0;
    static constexpr unsigned char kClearImageOpacity = 120;
    static constexpr float kClearImageScale = 0.85f;
    static constexpr unsigned char kDetailOpacity = 200;

    ENGINE_CREATE_FUNC(QOXEventBoxRewardLayer)

    QOXEventBoxRewardLayer() = default;
    ~QOXEventBoxRewardLayer() override;

    // Both leave through back().
    void selectedBackButton(QOXEventRewardScrollLayer* layer) override;
    void selectedBackButton(QOXEventBoxRewardScrollLayer* layer) override;
    // What the box holds: the unit card or the equipment pop-up; the click sound in any case.
    void selectedIconButton(QOXEventBoxRewardNode* node) override;
    // The click sound and the box's confirmation.
    void selectedOpenButton(QOXEventBoxRewardNode* node) override;
    // The shown dialog closes; an item other than a close-only one opens the box of its tag.
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    // The unit card asks to close: the scene's modal layer goes.
    void close(QOXUnitCollectionDetailLayer* card) override;

    void initDataSource() override;
    void initScrollLayer() override;
    // The reward page's steps, then the advice, the box rows and the point frame, title and number.
    void updateScrollLayer() override;
    // The reward page's document, then the opened message, else the clear picture.
    void setup(KWJSON* reply) override;
    std::string getRequestUrlOfEventReward() const override { return kRequestPath; }
    std::string getRequestTagOfEventReward() const override { return kRequestTag; }

    // The confirmation of the box: its open text with its OK (tagged with the number) and cancel.
    virtual void showRewardBoxOpenConfDialog(int number);
    // The opened message with one close-only "OK"; nothing for an empty message.
    virtual void showRewardBoxOpenedConfDialog();
    // The clear picture over a shade; nothing for an empty path or a picture that does not load.
    virtual void showClearImage();
    // Follows the box's link (transition flag) or asks the server to open it.
    virtual void requestRewardBoxOpen(int number);
    virtual void showUnitDetail(QOXUnit* unit);
    virtual void showEquipmentDetail(QOXEquipment* equipment);

    std::string getDumpClassName() const override { return "QOXEventBoxRewardLayer"; }

private:
    // A dialog button with one picture for both states, its title in the buttons' font.
    static MenuItemImageWithTitle* createMenuItem(const std::string& title, const char* image, int tag);
    // The information dialog with the text and items in a tap-to-close layer, in place of any shown.
    void showDialog(const std::string& text, engine::Array* items);
};
