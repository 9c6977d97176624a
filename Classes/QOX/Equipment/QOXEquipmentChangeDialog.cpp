/*
 * Shows new equipment beside the unit's current pieces and passes the player's choice on to an
 * observer. Layout loading binds the window sprite and the three panels; onEnter then connects
 * touches and the two current panels, and update fills the panels. A tap on a panel's change
 * button comes back through tappedChangeButton, and the close button through the resolved control
 * handler. The unit is held by reference count while the observer is a bare pointer, so whoever
 * sets the observer must clear it before that object goes.
 */
#include "QOX/Equipment/QOXEquipmentChangeDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Equipment/QOXEquipmentChangeDialogLoader.h"
#include "QOX/Equipment/QOXEquipmentChangeDialogObserver.h"
#include "QOX/Equipment/QOXEquipmentDialogParamNodeLoader.h"

#include <map>
#include <vector>

namespace {

// The slots in the order their equipment is offered for replacement: weapon, armour, accessory.
constexpr int kSlotsInOrder[] = {1, 2, 3};

} // namespace

QOXEquipmentChangeDialog::~QOXEquipmentChangeDialog()
{
    // A panel held elsewhere must not report to a dialog that is gone.
    for (QOXEquipmentDialogParamNode* panel : {_beforeEqParam1.get(), _beforeEqParam2.get()}) {
        // Only a link to this dialog is cut; a panel that has since been given another observer
        // keeps it.
        if (panel != nullptr && panel->getObserver() == this) {
            panel->setObserver(nullptr);
        }
    }
}

// The panel loader is handed over along with the dialog's own, because the layout contains nodes
// of that class too.
QOXEquipmentChangeDialog* QOXEquipmentChangeDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXEquipmentChangeDialog>(
        kLayoutFile, kLoaderName, QOXEquipmentChangeDialogLoader::create(), false,
        {{QOXEquipmentDialogParamNode::kLoaderName, QOXEquipmentDialogParamNodeLoader::create()}});
}

bool QOXEquipmentChangeDialog::init()
{
    return CCBCustomLayer::init();
}

// Panels may be missing from the layout, so each is tested before use.
void QOXEquipmentChangeDialog::onEnter()
{
    CCBCustomLayer::onEnter();
    QOXDialogParts::listenForTouches(this, [this](const engine::Touch* touch) {
        return QOXDialogParts::isOnNode(_bg.get(), touch);
    });
    // The new equipment is not something to replace, so its panel loses the button and is given no
    // observer here.
    if (_afterEqParam) {
        _afterEqParam->setChangeButtonVisible(false);
    }
    for (QOXEquipmentDialogParamNode* panel : {_beforeEqParam1.get(), _beforeEqParam2.get()}) {
        if (panel != nullptr) {
            panel->setObserver(this);
        }
    }
}

// Ends the listening begun in onEnter, whose callback captures this. The panels keep their
// observer until the dialog is destroyed.
void QOXEquipmentChangeDialog::onExit()
{
    CCBCustomLayer::onExit();
    QOXDialogParts::stopListening(this);
}

bool QOXEquipmentChangeDialog::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    return QOXDialogParts::isOnNode(_bg.get(), touch);
}

// The unit is stored before the null checks: a null unit releases the one held, and null equipment
// still switches the unit but leaves the panels as they were.
void QOXEquipmentChangeDialog::update(QOXUnit* unit, QOXEquipment* newEquipment)
{
    setUnit(unit);
    if (unit == nullptr || newEquipment == nullptr) {
        return;
    }
    std::vector<QOXEquipment*> current;
    // Empty slots are skipped, so the panels close up. A unit with only armour and accessory shows
    // armour in the first panel and accessory in the second; with three slots filled, the
    // accessory gets no panel.
    for (int slot : kSlotsInOrder) {
        if (QOXEquipment* equipment = unit->getEquipmentByCategory(slot)) {
            current.push_back(equipment);
        }
    }
    if (_afterEqParam) {
        _afterEqParam->update(newEquipment);
    }
    QOXEquipmentDialogParamNode* panels[] = {_beforeEqParam1.get(), _beforeEqParam2.get()};
    for (std::size_t at = 0; at < std::size(panels); ++at) {
        if (panels[at] != nullptr) {
            // The bound check passes null for a panel with no piece left, which also clears what
            // an earlier update showed.
            panels[at]->update(at < current.size() ? current[at] : nullptr);
        }
    }
}

void QOXEquipmentChangeDialog::tappedChangeButton(QOXEquipment* equipment)
{
    if (_observer == nullptr) {
        return;
    }
    // The observer may close the modal layer that holds the dialog, and with it the unit.
    engine::RefPtr<QOXEquipmentChangeDialog> self(this);
    // A separate reference, since the observer may call setUnit during the callback and make the
    // dialog drop its own.
    engine::RefPtr<QOXUnit> unit(_unit);
    _observer->changeEquipment(unit.get(), equipment);
}

void QOXEquipmentChangeDialog::actionOfCloseButton(engine::Ref* /*sender*/, int /*controlEvent*/)
{
    if (_observer == nullptr) {
        return;
    }
    // Keeps the dialog alive until the call returns, as the observer may release it while handling
    // the close.
    engine::RefPtr<QOXEquipmentChangeDialog> self(this);
    _observer->selectedClose(this);
}

// Targets other than the dialog are refused. The maps hold the addresses of the members, so
// binding by layout name writes straight into the fields.
bool QOXEquipmentChangeDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Scale9Sprite>*> sprites = {{"Bg", &_bg}};
    const std::map<std::string, engine::RefPtr<QOXEquipmentDialogParamNode>*> panels = {
        {"AfterEqParam", &_afterEqParam},
        {"BeforeEqParam1", &_beforeEqParam1},
        {"BeforeEqParam2", &_beforeEqParam2},
    };
    return MemberBinding::bindListed(memberName, node, kLoaderName, sprites, panels);
}

// The dialog offers no menu item handlers; its button is a control and resolves below.
engine::MenuItemHandler QOXEquipmentChangeDialog::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                            const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXEquipmentChangeDialog::onResolveControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfCloseButton") {
        return {};
    }
    // Captures this without retaining it, so the handler must not run after the dialog is gone.
    return [this](engine::Ref* sender, int controlEvent) { actionOfCloseButton(sender, controlEvent); };
}
