/*
 * Ties a menu's buttons to a picker's mode through the buttons' tags. The buttons are bound by
 * name and given their modes as tags; after that a tap is read back as a tag, which may change the
 * picker's mode and highlight and is passed to the picker's observer. Nothing is stored here: the
 * menu, buttons and picker belong to the caller.
 */
#include "QOX/Unit/QOXPickerModeMenu.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitIcon.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerObserver.h"

#include "engine/scene/Node.h"
#include "engine/ui/MenuItem.h"

#include <algorithm>

bool QOXPickerModeMenu::bindMember(const std::string& name, engine::Node* node, const char* tag,
                                   engine::RefPtr<engine::Menu>& menu, std::initializer_list<ItemMember> items)
{
    return bindMember(name, node, tag, kMenuMember, menu, items);
}

bool QOXPickerModeMenu::bindMember(const std::string& name, engine::Node* node, const char* tag, const char* menuName,
                                   engine::RefPtr<engine::Menu>& menu, std::initializer_list<ItemMember> items)
{
    if (name == menuName) {
        MemberBinding::bindOrClear(menu, node, tag, name);
        return true;
    }
    for (const auto& [itemName, member] : items) {
        if (name == itemName) {
            // The entry points at the caller's own member, which is written through here, so that
            // pointer must not be null.
            MemberBinding::bindOrClear(*member, node, tag, name);
            return true;
        }
    }
    return false;
}

// highlight() and tagOfSender() go by these tags, so the buttons need them before the first
// highlight or tap.
void QOXPickerModeMenu::tagItems(std::initializer_list<ItemTag> items)
{
    for (const auto& [item, mode] : items) {
        if (item != nullptr) {
            item->setTag(mode);
        }
    }
}

void QOXPickerModeMenu::highlight(engine::Menu* menu, int mode, Items items)
{
    if (menu == nullptr) {
        return;
    }
    for (engine::Node* child : menu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        // With ImagesOnly, a menu item of another kind is passed over and keeps the look it had,
        // even if its tag is the mode.
        if (item == nullptr || (items == Items::ImagesOnly && dynamic_cast<engine::MenuItemImage*>(item) == nullptr)) {
            continue;
        }
        if (item->getTag() == mode) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

bool QOXPickerModeMenu::tagOfSender(engine::Ref* sender, int& tag)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return false;
    }
    tag = item->getTag();
    return true;
}

QOXUnitIcon* QOXPickerModeMenu::createIconWithTextMark()
{
    QOXUnitIcon* icon = QOXUnitIcon::create();
    if (icon != nullptr) {
        icon->setSelectionType(QOXUnitIcon::SelectionMarkType::Text);
    }
    return icon;
}

void QOXPickerModeMenu::changeMode(QOXUnitPicker* picker, engine::Menu* menu, int mode)
{
    if (picker == nullptr) {
        return;
    }
    picker->setModeType(mode);
    highlight(menu, mode, Items::ImagesOnly);
}

void QOXPickerModeMenu::choose(QOXUnitPicker* picker, engine::Menu* menu, engine::Ref* sender,
                               const std::vector<int>& keptTags)
{
    int tag = 0;
    if (picker == nullptr || !tagOfSender(sender, tag)) {
        return;
    }
    QOXPageLayer::playSEClick();
    // With keptTags {5}, tapping 5 leaves mode and highlight as they are, while tapping 2 changes
    // both. The observer hears the tag in either case, after the change, and also when it is
    // already the current mode.
    if (std::find(keptTags.begin(), keptTags.end(), tag) == keptTags.end()) {
        changeMode(picker, menu, tag);
    }
    if (QOXUnitPickerObserver* observer = picker->getObserver()) {
        observer->updateModeType(tag);
    }
}

void QOXPickerModeMenu::report(QOXUnitPicker* picker, engine::Ref* sender)
{
    int tag = 0;
    if (picker == nullptr || !tagOfSender(sender, tag)) {
        return;
    }
    QOXPageLayer::playSEClick();
    if (QOXUnitPickerObserver* observer = picker->getObserver()) {
        observer->updateModeType(tag);
    }
}
