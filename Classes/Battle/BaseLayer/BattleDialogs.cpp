/*
 * Shows the failed-load dialog and turns its button into a step change. Entering the scene builds
 * the dialog with this layer as its observer; the chosen item comes back through selectedMenu,
 * which passes both tags on to onChosenDialogItem.
 */
#include "Battle/BaseLayer/BattleDialogs.h"

#include "Battle/Step/BStepID.h"
#include "Battle/System.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXInfoDialog.h"

#include "engine/director/Director.h"

namespace BattleDialogs {

namespace {

constexpr const char* kButtonFont = "Helvetica-Bold";
constexpr float kButtonFontSize = 26.0f;

} // namespace

void FailedLoad::onEnter()
{
    engine::Layer::onEnter();
    engine::Node* parent = getParent();
    // Without a parent there is no size to take, so no dialog is built.
    if (parent == nullptr) {
        return;
    }
    setContentSize(parent->getContentSize());
    if (QOXInfoDialog* dialog = createDialog()) {
        addChild(dialog);
    }
}

QOXInfoDialog* FailedLoad::createDialog()
{
    QOXInfoDialog* dialog = QOXInfoDialog::createFromCcbi(kDialogFile);
    if (dialog == nullptr) {
        return nullptr;
    }
    std::vector<engine::MenuItem*> items;
    if (MenuItemImageWithTitle* ok = MenuItemImageWithTitle::create(kButtonImage, kButtonImage)) {
        // The font is sized for a design width of 640: there it stays 26, at 1280 it becomes 52.
        const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
        ok->setupLabel("OK", kButtonFont, kButtonFontSize * scale);
        ok->setSelectedAnimationEnabled(true);
        ok->setTag(kTagOK);
        items.push_back(ok);
    }
    // This brings the player's choice back to selectedMenu.
    dialog->setObserver(this);
    dialog->setupText(kText);
    dialog->setupMenuItems(items);
    return dialog;
}

void FailedLoad::selectedMenu(QOXInfoDialog* dialog, engine::MenuItem* item)
{
    if (dialog == nullptr || item == nullptr) {
        return;
    }
    onChosenDialogItem(dialog->getTag(), item->getTag());
}

void FailedLoad::onChosenDialogItem(int /*dialogTag*/, int itemTag)
{
    // The tag set in createDialog decides; other items change nothing.
    if (itemTag != kTagOK) {
        return;
    }
    if (Battle::System* system = Battle::System::sharedSystem()) {
        system->changeStep(BStepID::BACK_TO_TOP);
    }
}

} // namespace BattleDialogs
