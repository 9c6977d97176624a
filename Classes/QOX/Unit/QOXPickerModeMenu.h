#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class MenuItem;
class Node;
} // namespace engine

class QOXUnitIcon;
class QOXUnitPicker;

// The row of mode buttons above a picker's grid: menu items whose tags are the modes. What the
// pickers with a mode menu share: binding the menu and its buttons, tagging the buttons,
// highlighting the button of the current mode and telling the page which button was tapped.
class QOXPickerModeMenu {
public:
    using ItemMember = std::pair<const char*, engine::RefPtr<engine::MenuItemImage>*>;
    using ItemTag = std::pair<engine::MenuItem*, int>;
    static constexpr const char* kMenuMember = "ModeSelectMenu";
    static constexpr const char* kAction = "actionOfModeMenuItem";

    // Which children of the menu a highlight walks.
    enum class Items { ImagesOnly, All };

    // Binds "ModeSelectMenu" (a menu) or one of the named buttons (menu image items); a node of
    // another kind is logged under the tag and leaves the member empty. False for other names.
    static bool bindMember(const std::string& name, engine::Node* node, const char* tag,
                           engine::RefPtr<engine::Menu>& menu, std::initializer_list<ItemMember> items);
    // The same for a menu bound under another name (a tab menu).
    static bool bindMember(const std::string& name, engine::Node* node, const char* tag, const char* menuName,
                           engine::RefPtr<engine::Menu>& menu, std::initializer_list<ItemMember> items);
    // Each bound button gets its mode as its tag; unbound ones are skipped.
    static void tagItems(std::initializer_list<ItemTag> items);
    // The items whose tag is the mode are highlighted, every other item of that kind is not.
    // Nothing for a null menu.
    static void highlight(engine::Menu* menu, int mode, Items items);
    // The tag of a tapped menu item; false for a sender that is no menu item.
    static bool tagOfSender(engine::Ref* sender, int& tag);

    // "actionOfModeMenuItem" named on the picker resolves to its actionOfModeMenuItem; nothing else.
    template <typename Picker>
    static engine::MenuItemHandler resolveAction(Picker* picker, engine::Ref* target, const std::string& selectorName)
    {
        if (target != picker || selectorName != kAction) {
            return {};
        }
        return [picker](engine::Ref* sender) { picker->actionOfModeMenuItem(sender); };
    }
    // A new unit icon with the text selection mark, for the pickers whose pages mark their choice
    // in words; null when the icon cannot be made.
    static QOXUnitIcon* createIconWithTextMark();

    // The picker takes the mode and only the image items of that tag look chosen.
    static void changeMode(QOXUnitPicker* picker, engine::Menu* menu, int mode);
    // A mode button was tapped: the click sound; unless the tag is one that keeps the mode, the
    // picker changes to it; then the page hears the tag. Nothing for a sender that is no menu item.
    static void choose(QOXUnitPicker* picker, engine::Menu* menu, engine::Ref* sender,
                       const std::vector<int>& keptTags);
    // The same for a picker whose buttons never change its mode: the sound and the page's call only.
    static void report(QOXUnitPicker* picker, engine::Ref* sender);
};
