/*
 * Reads the dialog from its layout, then fills it in when it enters the scene rather than when it
 * is created. The container supplies the chosen units, and fresh selector and calculator objects
 * read them for the Silver sum, the warning icons and the ticket line. The buttons and the back
 * key all end in one answering step, which calls the page and then closes the modal layer. The
 * ticket flag has to be set between creation and entering, because the layout work reads it once
 * on entry.
 */
#include "UnitMenu/Sell/QOXSellDialog.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Scene/KWScene.h"
#include "Maintenance/KeyEventHandleLayer.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"
#include "QOX/Unit/QOXUnitContainerCalculator.h"
#include "QOX/Unit/QOXUnitContainerSelector.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "UnitMenu/Sell/QOXSellDialogLoader.h"

#include "engine/director/Director.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Heights for a window with no icon rows. setupAlertRare moves the message up and the buttons and
// ticket line down from here by half of what the rows add.
constexpr float kMessageNodeY = 130.0f;
constexpr float kButtonNodeY = -86.0f;
// Rows are counted from 1, so the first row of icons lands one pitch below this, at -98 - 70 =
// -168.
constexpr float kFirstRowY = -98.0f;
constexpr float kTicketNodeY = 20.0f;

// Null when the running scene is not a menu scene, so both callers check the result before they
// add or remove the dialog as an observer.
KeyEventHandleLayer* menuSceneKeys()
{
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getHandleLayer() : nullptr;
}

} // namespace

QOXSellDialog::~QOXSellDialog()
{
    // Neither pointer is retained by the dialog, so there is nothing to release here.
    _target = nullptr;
    _container = nullptr;
}

// Only plain pointers to the container and the target are kept, so both must outlive the dialog.
// The layout's nodes are bound while the file is read, but the labels get their texts later, in
// onEnter.
QOXSellDialog* QOXSellDialog::createFromCcbi(QOXUnitContainer* container, engine::Ref* target, Callback yesCallback,
                                             Callback noCallback)
{
    QOXSellDialog* dialog =
        QOXDialogParts::readLayoutAs<QOXSellDialog>(kLayoutFile, kLoaderName, QOXSellDialogLoader::create(), false);
    if (dialog == nullptr) {
        return nullptr;
    }
    dialog->_container = container;
    dialog->_target = target;
    dialog->_yesCallback = yesCallback;
    dialog->_noCallback = noCallback;
    return dialog;
}

bool QOXSellDialog::init()
{
    return CCBCustomLayer::init();
}

void QOXSellDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    // The dialog claims only touches that land on the window sprite; onTouchBegan applies the same
    // test, so the two must stay alike.
    QOXDialogParts::listenForTouches(
        this, [this](const engine::Touch* touch) { return QOXDialogParts::isOnNode(_windowScaleSprite.get(), touch); });
    if (KeyEventHandleLayer* keys = menuSceneKeys()) {
        keys->addObserver(this);
    }
    if (_coinLabel) {
        // Without a container or a calculator the label still gets a text, with a sum of 0.
        int sum = 0;
        if (_container != nullptr) {
            engine::RefPtr<QOXUnitContainerCalculator> calculator(QOXUnitContainerCalculator::create(_container));
            sum = calculator ? calculator->calcSellPointInSelected() : 0;
        }
        _coinLabel->setString("Sell for " + DataConverter::separateByDigit(sum, 3) + " Silver Coins.");
    }
    setupAlertRare();
}

void QOXSellDialog::onExit()
{
    CCBCustomLayer::onExit();
    // The key layer is looked up again instead of being remembered, so this reaches the layer used
    // in onEnter only while the same scene is running.
    if (KeyEventHandleLayer* keys = menuSceneKeys()) {
        keys->removeObserver(this);
    }
    QOXDialogParts::stopListening(this);
}

bool QOXSellDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return QOXDialogParts::isOnNode(_windowScaleSprite.get(), touch);
}

// Names are bound only for this dialog as the target. The fields are smart pointers that stay null
// when the layout lacks a node, which is why later code tests each one before use.
bool QOXSellDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*>{{"windowScaleSprite", &_windowScaleSprite}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"noButton", &_noButton},
                                                                      {"yesButton", &_yesButton}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"coinLabel", &_coinLabel}, {"alertLabel", &_alertLabel}, {"ticketLabel", &_ticketLabel}},
        std::map<std::string, engine::RefPtr<engine::Node>*>{
            {"messageNode", &_messageNode}, {"buttonNode", &_buttonNode}, {"ticketNode", &_ticketNode}});
}

engine::MenuItemHandler QOXSellDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                 const std::string& /*selectorName*/)
{
    return {};
}

// The handlers capture a plain this and drop the event number, since both buttons act the same way
// whatever event fires them.
engine::ControlHandler QOXSellDialog::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    if (selectorName == "actionOfNoButton") {
        return [this](engine::Ref* sender, int) { actionOfNoButton(sender); };
    }
    if (selectorName == "actionOfYesButton") {
        return [this](engine::Ref* sender, int) { actionOfYesButton(sender); };
    }
    return {};
}

void QOXSellDialog::keyClick(int key)
{
    if (key == KEY_BACK) {
        closeWithNo();
    }
}

void QOXSellDialog::actionOfYesButton(engine::Ref* /*sender*/)
{
    closeWithYes();
}

void QOXSellDialog::actionOfNoButton(engine::Ref* /*sender*/)
{
    closeWithNo();
}

void QOXSellDialog::closeWithYes()
{
    answer(_yesCallback);
}

void QOXSellDialog::closeWithNo()
{
    answer(_noCallback);
}

// The callback runs before the modal layer closes, so the page can still read the dialog it is
// handed. A missing target or callback skips the call but still closes the dialog.
void QOXSellDialog::answer(Callback callback)
{
    // Dismissing the modal layer may release the dialog: it stays alive until the end of this call.
    engine::RefPtr<QOXSellDialog> self(this);
    if (_target != nullptr && callback != nullptr) {
        (_target->*callback)(this);
    }
    QOXDialogParts::dismissRunningModal();
}

// Call this before the dialog enters the scene: setupAlertRare reads the flag there, and a later
// call with true only hides the line again.
void QOXSellDialog::setVisibleOfTicket(bool visible)
{
    _ticketVisible = visible;
    if (_ticketNode) {
        _ticketNode->setVisible(false);
    }
}

// Gives an empty list when there is no container or no selector, so callers need no null check.
// The list holds pointers to the shared units, not copies.
std::vector<QOXUnit*> QOXSellDialog::selectedUnits() const
{
    if (_container == nullptr) {
        return {};
    }
    engine::RefPtr<QOXUnitContainerSelector> selector(QOXUnitContainerSelector::create(_container));
    return selector ? selector->getSelectedAtList() : std::vector<QOXUnit*>{};
}

// The minimum itself passes: with 3, a unit of rarity 3 stays and one of rarity 2 is dropped.
// Filtering comes first, so only the units that remain are sorted.
std::vector<QOXUnit*> QOXSellDialog::getSelectedUnitsByRare(int minimum) const
{
    std::vector<QOXUnit*> units = selectedUnits();
    units.erase(std::remove_if(units.begin(), units.end(),
                               [minimum](const QOXUnit* unit) { return unit->getMaster().rare < minimum; }),
                units.end());
    sortBySelectionNumber(units);
    return units;
}

std::vector<QOXUnit*> QOXSellDialog::getSelectedUnitsByTicket() const
{
    std::vector<QOXUnit*> units = selectedUnits();
    units.erase(std::remove_if(units.begin(), units.end(),
                               [](const QOXUnit* unit) { return unit->getParameter().sell_ticket <= 0; }),
                units.end());
    sortBySelectionNumber(units);
    return units;
}

void QOXSellDialog::sortBySelectionNumber(std::vector<QOXUnit*>& units)
{
    // A stable sort keeps units with equal selection numbers in the order the selector gave them.
    std::stable_sort(units.begin(), units.end(), [](const QOXUnit* a, const QOXUnit* b) {
        return a->getSelectionNumber() < b->getSelectionNumber();
    });
}

// Works in place and keeps the order of the remaining units, so a sorted list needs no second
// sort.
void QOXSellDialog::removeSellMaterialFromUnits(std::vector<QOXUnit*>& units)
{
    units.erase(std::remove_if(units.begin(), units.end(),
                               [](const QOXUnit* unit) { return unit->getMaster().mate_type == kSellMaterialType; }),
                units.end());
}

void QOXSellDialog::setupAlertRare()
{
    std::vector<QOXUnit*> rare = getSelectedUnitsByRare(kRareMinimum);
    if (rare.empty()) {
        return;
    }
    removeSellMaterialFromUnits(rare);
    const int count = static_cast<int>(rare.size());
    // Rounds up to whole rows: 10 icons give (10 + 7) / 8 = 2 rows, which add 140. The window
    // becomes 500 high, the message moves to 200 and the buttons to -156.
    const int rows = (count + kIconsPerRow - 1) / kIconsPerRow;
    const float extra = static_cast<float>(rows) * kIconPitch;
    float height = kWindowHeight + extra;
    float messageY = extra * 0.5f + kMessageNodeY;
    float buttonY = kButtonNodeY - extra * 0.5f;
    if (_alertLabel) {
        _alertLabel->setVisible(true);
    }
    for (int at = 0; at < count && _messageNode; ++at) {
        QOXUnit* unit = rare[static_cast<std::size_t>(at)];
        QOXUnitIcon* icon = QOXUnitIcon::create();
        if (icon == nullptr) {
            // Positions come from the index, so a failed icon leaves a gap and the others keep
            // their places.
            continue;
        }
        // Drawn without its selection number, so that no selection mark shows on the warning.
        const int number = unit->getSelectionNumber();
        unit->setSelectionNumber(0);
        icon->update(unit);
        // The unit is shared with the selection and its number is the sort key, so it has to be
        // put back before anything else reads it.
        unit->setSelectionNumber(number);
        icon->setTouchListenerEnabled(false);
        const int column = at % kIconsPerRow + 1;
        const int row = at / kIconsPerRow + 1;
        // The last row may be short and is centred on its own count. With 10 icons, index 9 is
        // column 2 of 2 in row 2: x is (2 - 1 - 0.5) * 70 = 35 and y is -140 - 98 = -238, while
        // its neighbour sits at x -35.
        const int inRow = std::min(count - (row - 1) * kIconsPerRow, kIconsPerRow);
        icon->setPosition((static_cast<float>(column) - static_cast<float>(inRow) * 0.5f - 0.5f) * kIconPitch,
                          -(static_cast<float>(row) * kIconPitch) + kFirstRowY);
        const float width = icon->getContentSize().width;
        // Scales the icon to one pitch wide, so a width of 140 gives 0.5; the check avoids
        // dividing by zero.
        if (width > 0.0f) {
            icon->setScale(kIconPitch / width);
        }
        _messageNode->addChild(icon);
    }
    if (_ticketNode && _ticketVisible && !getSelectedUnitsByTicket().empty()) {
        // The ticket line adds its whole height to the window and half of it to each side: a
        // height of 60.8 counts as 60, moving the message up 30 and the buttons down 30.
        const float ticketHeight = std::trunc(_ticketNode->getContentSize().height);
        _ticketNode->setVisible(true);
        _ticketNode->setPositionY(kTicketNodeY - extra * 0.5f);
        height += ticketHeight;
        buttonY -= ticketHeight * 0.5f;
        messageY += ticketHeight * 0.5f;
        if (_ticketLabel && _container != nullptr) {
            engine::RefPtr<QOXUnitContainerCalculator> calculator(QOXUnitContainerCalculator::create(_container));
            const int tickets = calculator ? calculator->calcSellTicketInSelected() : 0;
            _ticketLabel->setString(std::to_string(tickets) + " Summon Ticket(s) earned.");
        }
    }
    if (_windowScaleSprite) {
        // Only the height changes; the width stays as the layout set it. This comes last because
        // both the rows and the ticket line add to the height.
        _windowScaleSprite->setPreferredSize(engine::Size(_windowScaleSprite->getPreferredSize().width, height));
    }
    if (_messageNode) {
        _messageNode->setPositionY(messageY);
    }
    if (_buttonNode) {
        _buttonNode->setPositionY(buttonY);
    }
}
