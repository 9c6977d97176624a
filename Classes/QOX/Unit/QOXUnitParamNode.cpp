/*
 * Shows a unit's values beside those it would have after a change of equipment. The layout read
 * binds the labels and the icon button by name, and update() then compares two states of the unit,
 * before and after, and writes one row for each of five values. The equipment bonuses, not the
 * values themselves, decide the colors and whether an after value is seen at all. No selector of
 * the layout gets an action here, so the node only displays.
 */
#include "QOX/Unit/QOXUnitParamNode.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWControlButton.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitParamNodeLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"

#include <cstdio>
#include <map>

namespace {

// The icon's picture in every state the button can show.
constexpr auto kAllButtonStates = static_cast<engine::Control::State>(
    static_cast<int>(engine::Control::State::NORMAL) | static_cast<int>(engine::Control::State::HIGH_LIGHTED) |
    static_cast<int>(engine::Control::State::DISABLED));

// The pattern has to take exactly one int. Text beyond 63 bytes is cut off, so the unit's name is
// appended outside this function.
std::string formatted(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

QOXUnitParamNode::~QOXUnitParamNode() = default;

// The labels and the button are bound during the read, so update() can be called on the returned
// node right away.
QOXUnitParamNode* QOXUnitParamNode::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXUnitParamNode>(kLayoutFile, kLoaderName, QOXUnitParamNodeLoader::create(),
                                                          false);
}

bool QOXUnitParamNode::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitParamNode::onEnter()
{
    CCBCustomLayer::onEnter();
}

void QOXUnitParamNode::onExit()
{
    CCBCustomLayer::onExit();
}

// Names are matched against the two maps below, eleven labels and one button; a new member in the
// layout needs its entry here. A member meant for another target is refused.
bool QOXUnitParamNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName,
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"UnitName", &_unitName},         {"UnitHp", &_unitHp},           {"UnitAtk", &_unitAtk},
            {"UnitDef", &_unitDef},           {"UnitRe", &_unitRe},           {"UnitSpd", &_unitSpd},
            {"UnitHpAfter", &_unitHpAfter},   {"UnitAtkAfter", &_unitAtkAfter}, {"UnitDefAfter", &_unitDefAfter},
            {"UnitReAfter", &_unitReAfter},   {"UnitSpdAfter", &_unitSpdAfter}},
        std::map<std::string, engine::RefPtr<engine::ControlButton>*>{{"UnitIconButton", &_unitIconButton}});
}

engine::MenuItemHandler QOXUnitParamNode::onResolveMenuItemSelector(engine::Ref* /*target*/,
                                                                    const std::string& /*selectorName*/)
{
    return {};
}

engine::ControlHandler QOXUnitParamNode::onResolveControlSelector(engine::Ref* /*target*/,
                                                                 const std::string& /*selectorName*/)
{
    return {};
}

// Without both states nothing is touched, and the node keeps what it showed before. Calling it
// again with other states is fine, since the helpers set text, color and visibility anew.
void QOXUnitParamNode::update(QOXUnit* before, QOXUnit* after)
{
    if (before == nullptr || after == nullptr) {
        return;
    }
    const QOXEquipment::Parameter eqBefore = before->getEquipmentTotalParam();
    const QOXEquipment::Parameter eqAfter = after->getEquipmentTotalParam();
    const QOXUnit::Parameter& was = before->getParameter();
    const QOXUnit::Parameter& will = after->getParameter();
    if (_unitName) {
        // The heading uses the level and name of the state before, for example "Lv.12 " followed
        // by the name.
        _unitName->setString(formatted("Lv.%d ", was.lv) + before->getMaster().name);
    }
    // One line of the table. The labels are plain pointers borrowed for this call and may be null
    // when the layout lacks them; the helpers then skip them.
    struct Row {
        engine::Label* label;
        engine::Label* afterLabel;
        int value, afterValue, bonusBefore, bonusAfter;
    };
    // Each row must take its two values and two bonuses from the same field, as the compiler
    // cannot notice ints that are swapped.
    const Row rows[] = {
        {_unitHp.get(), _unitHpAfter.get(), was.hp, will.hp, eqBefore.hp, eqAfter.hp},
        {_unitAtk.get(), _unitAtkAfter.get(), was.atk, will.atk, eqBefore.atk, eqAfter.atk},
        {_unitDef.get(), _unitDefAfter.get(), was.def, will.def, eqBefore.def, eqAfter.def},
        {_unitRe.get(), _unitReAfter.get(), was.re, will.re, eqBefore.re, eqAfter.re},
        {_unitSpd.get(), _unitSpdAfter.get(), was.spd, will.spd, eqBefore.spd, eqAfter.spd},
    };
    for (const Row& row : rows) {
        updateUnitParamLabel(row.label, row.value, row.bonusBefore);
        // The after label needs both bonuses because it shows the direction of the change.
        updateUnitAfterParamLabel(row.afterLabel, row.afterValue, row.bonusBefore, row.bonusAfter);
    }
    // The picture belongs to the state before. It is set for the normal, highlighted and disabled
    // states together, so it does not change when the button is pressed or disabled.
    KWControlButton::setBackgroundSpriteForStates(
        _unitIconButton.get(), ResourcesManager::sharedManager()->getUnitIconFileNameByID(before->getMaster().m_card_id),
        kAllButtonStates);
}

// Yellow marks a value that equipment raises; a bonus of 0 or less leaves it white. The bonus is
// not added to the number, which is printed as passed in. The color is set in both cases because
// the label may still be yellow from an earlier update.
void QOXUnitParamNode::updateUnitParamLabel(engine::Label* label, int value, int bonus)
{
    if (label == nullptr) {
        return;
    }
    label->setString(formatted("%d", value));
    label->setColor(bonus > 0 ? engine::Color3B::YELLOW : engine::Color3B::WHITE);
}

// Equal bonuses hide the label, even if the values differ. With a value of 480, bonuses 30 and 50
// show "→480" in green, 30 and 10 show it in red, and 30 and 30 show nothing.
void QOXUnitParamNode::updateUnitAfterParamLabel(engine::Label* label, int value, int bonusBefore, int bonusAfter)
{
    if (label == nullptr) {
        return;
    }
    if (bonusBefore == bonusAfter) {
        label->setVisible(false);
        return;
    }
    // An earlier update may have hidden the label, so it must be shown again before it is of use.
    label->setVisible(true);
    label->setString(formatted("\u2192%d", value));
    label->setColor(bonusAfter < bonusBefore ? engine::Color3B::RED : engine::Color3B::GREEN);
}
