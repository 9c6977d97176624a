#pragma once

#include "QOX/Common/QOXInfoDialogObserver.h"

#include "engine/scene/Layer.h"

#include <string>

namespace BattleDialogs {

// The dialog shown when the saved battle cannot be loaded: it tells the player to delete the
// battle data and leads back to the title with its one "OK" button.
class FailedLoad : public engine::Layer, public QOXInfoDialogObserver {
public:
    static constexpr const char* kDialogFile = "ccbi/qox/common/QOXInfoDialog.ccbi";
    static constexpr const char* kButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr const char* kText = "An error was detected.\nReturning to title screen.\n\nPlease select Delete "
                                         "Battle Data\nfrom the Options Menu.";
    static constexpr int kTagOK = 100;

    ENGINE_CREATE_FUNC(FailedLoad)

    ~FailedLoad() override = default;

    // Takes its parent's size and builds the dialog on it.
    void onEnter() override;

    // The dialog with its text and its button; null when the dialog's layout cannot be read.
    QOXInfoDialog* createDialog();
    void selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item) override;
    // "OK" leads back to the top.
    void onChosenDialogItem(int dialogTag, int itemTag);

    std::string getDumpClassName() const override { return "BattleDialogs::FailedLoad"; }
};

} // namespace BattleDialogs
