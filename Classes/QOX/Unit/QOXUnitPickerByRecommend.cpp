/*
 * Keeps a row of layout-tagged mode buttons in step with the picker's mode. setModeType is the one
 * place that stores and lights a mode, so taps and outside callers share it. The buttons have no
 * members of their own and are reached as children of the mode menu. Button visibility is handled
 * apart from the mode, in setValidModes.
 */
#include "QOX/Unit/QOXUnitPickerByRecommend.h"

#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitPickerByRecommendLoader.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "engine/ui/MenuItem.h"

#include <algorithm>

namespace {

constexpr const char* kTag = "QOXUnitPickerByRecommend";

} // namespace

QOXUnitPickerByRecommend::~QOXUnitPickerByRecommend() = default;

QOXUnitPickerByRecommend* QOXUnitPickerByRecommend::createFromCcbi()
{
    return QOXPickerRows::readLayout<QOXUnitPickerByRecommend>(
        kLayoutFile, {{kLoaderName, QOXUnitPickerByRecommendLoader::create()}});
}

bool QOXUnitPickerByRecommend::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (QOXUnitPicker::onAssignMember(target, memberName, node)) {
        return true;
    }
    // The button list is empty because the menu is the one extra member bound here.
    return target == this && QOXPickerModeMenu::bindMember(memberName, node, kTag, _modeSelectMenu, {});
}

engine::MenuItemHandler QOXUnitPickerByRecommend::onResolveMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName)
{
    return QOXPickerModeMenu::resolveAction(this, target, selectorName);
}

void QOXUnitPickerByRecommend::initIconTable(engine::Node* /*node*/)
{
    QOXPickerRows::attachTable(this, getIconList(), this, _modeSelectMenu.get());
}

void QOXUnitPickerByRecommend::setModeType(int mode)
{
    QOXUnitPicker::setModeType(mode);
    QOXPickerModeMenu::highlight(_modeSelectMenu.get(), mode, QOXPickerModeMenu::Items::All);
}

void QOXUnitPickerByRecommend::setValidModes(const std::vector<int>& modes)
{
    if (!_modeSelectMenu) {
        return;
    }
    // With children tagged 1, 2 and 3 and modes {1, 3}, button 2 is hidden; an empty list hides
    // them all. Children that are not menu items keep their visibility, and the current mode is
    // not changed.
    for (engine::Node* child : _modeSelectMenu->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child)) {
            item->setVisible(std::find(modes.begin(), modes.end(), item->getTag()) != modes.end());
        }
    }
}

void QOXUnitPickerByRecommend::actionOfModeMenuItem(engine::Ref* sender)
{
    int tag = 0;
    // A sender that yields no tag ends the tap before any sound or mode change.
    if (!QOXPickerModeMenu::tagOfSender(sender, tag)) {
        return;
    }
    QOXPageLayer::playSEClick();
    // Read before setModeType overwrites it, or the comparison below could never see a change.
    const int previous = getModeType();
    setModeType(tag);
    // Tapping the button of the current mode still plays the sound and lights it again, but the
    // observer is not called.
    if (tag != previous && getObserver() != nullptr) {
        getObserver()->updateModeType(tag);
    }
}
