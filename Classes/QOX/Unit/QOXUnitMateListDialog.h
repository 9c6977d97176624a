#pragma once

#include "Core/Widget/ScrollNavigator.h"
#include "QOX/Common/QOXDialog.h"
#include "QOX/Common/QOXDialogObserver.h"
#include "QOX/Unit/QOXUnitMateIconObserver.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollViewDelegate.h"

#include <map>
#include <string>
#include <vector>

class QOXUnitContainer;
class QOXUnitMateContainer;

namespace engine {
class ScrollView;
} // namespace engine

// The materials the player holds, by category (training, evolution, special evolution): tabs, a
// title and a scrolling grid of material icons with their held counts, four to a row, in a view at
// most 720 points high with a scroll indicator when the grid is higher. Tapping an icon opens the
// material's card in a dialog on top, which any of its buttons closes. The layout grows by the
// view's 720 points when it is read.
class QOXUnitMateListDialog : public QOXDialog,
                              public engine::SelectorResolver,
                              public engine::ScrollViewDelegate,
                              public QOXUnitMateIconObserver,
                              public QOXDialogObserver {
public:
    enum Category {
        kCategoryTraining = 1,
        kCategoryEvolution = 2,
        kCategorySpecialEvolution = 3,
    };

    static constexpr const char* kLoaderName = "QOXUnitMateListDialog";
    // The layouts of the unit list page and of the evolution base page.
    static constexpr const char* kUnitListLayoutFile = "ccbi/qox/common/QOXUnitMateListDialog.ccbi";
    static constexpr const char* kEvoListLayoutFile = "ccbi/qox/common/QOXEvoMateListDialog.ccbi";
    static constexpr const char* kCategorySelector = "actionOfMenuItemByCategory";
    static constexpr const char* kFont = "fonts/mplus-1c-bold.ttf";
    static constexpr const char* kCloseButtonImage = "phtml/sp/image/com/blue-s-btn.png";
    static constexpr int kTagCloseButton = 201;
    static constexpr int kTagDetailDialog = 301;
    static constexpr int kIconsPerRow = 4;
    static constexpr float kIconCellWidth = 116.0f;
    static constexpr float kIconCellHeight = 120.0f;
    static constexpr float kMaxViewHeight = 720.0f;
    static constexpr float kNavigatorGap = 12.0f;
    static constexpr float kNoneLabelY = -360.0f;
    static constexpr float kNoneFontSize = 24.0f;
    static constexpr float kCloseFontSize = 28.0f;

    ENGINE_CREATE_FUNC(QOXUnitMateListDialog)

    QOXUnitMateListDialog() = default;
    ~QOXUnitMateListDialog() override;

    // The dialog read from the layout file and grown by the view's height; null (with a log line)
    // without the file or when its root is of another class.
    static QOXUnitMateListDialog* createFromCcbi(const std::string& path);

    bool init() override;
    // The dialog frame's members, "ContainerNode", "ListNode", "TitleLabel" (a label) and
    // "CategoryMenu" (a menu).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "actionOfMenuItemByCategory", the tabs' selector.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    // Resolves nothing.
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void initAtLoaded();
    // The layout dh taller around its middle: the frame grows, the container's other children
    // above its half height move up by dh / 2 and those below down by dh / 2.
    void expandHeight(float dh);

    // The training materials (not retained: the page's data source keeps them).
    void setMixMateContainer(QOXUnitMateContainer* container) { _mixMates = container; }
    // The held counts of evolution materials (decimal master card id to count; kept, as the page
    // replaces its dictionary with every list reply) and the ids of the common ones.
    void setEvoMates(engine::Dictionary* counts, const std::vector<int>& commonIds);
    // The page's units (not retained) and the category shown, then update().
    void update(QOXUnitContainer* units, Category category);
    // Title, tabs and grid for the category.
    void update();

    // A tab: its tag becomes the category.
    void actionOfMenuItemByCategory(engine::Ref* sender);
    // The category's name; empty for an unknown category.
    std::string getTitleInCategory() const;
    void updateTitle();
    void updateMenuItem();
    // Master card id to held count, ascending ids, of the category's materials.
    std::map<int, int> getMates() const;
    // Each id of the list with its count (0 when missing or without counts).
    static std::map<int, int> getCommonMates(engine::Dictionary* counts, const std::vector<int>& ids);
    // The counted materials outside the list; keys that are no numbers are skipped with a log line.
    static std::map<int, int> getSpecialMates(engine::Dictionary* counts, const std::vector<int>& ids);
    void updateListNode();
    void updateListNodeWithNoneMates();

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    void updateScrolledOfNavigator(engine::ScrollView* view);
    // Per axis: offset / (min + max), or 0 when either is 0; for the vertical list 1 at the top.
    static engine::Vec2 calclateOffsetPercentage(const engine::Vec2& offset, const engine::Vec2& min,
                                                 const engine::Vec2& max);

    void tappedIcon(QOXUnitMateIcon* icon) override;
    // The material's card with a close button, tagged kTagDetailDialog, over the list; nothing for
    // no icon or while a card is shown.
    void showDialogOfMateDetail(QOXUnitMateIcon* icon);
    // A button of the card's dialog closes it.
    void selectedMenu(QOXDialog* dialog, engine::MenuItem* item) override;

    engine::Node* getContainerNode() const { return _containerNode.get(); }
    engine::Node* getListNode() const { return _listNode.get(); }
    engine::Label* getTitleLabel() const { return _titleLabel.get(); }
    engine::Menu* getCategoryMenu() const { return _categoryMenu.get(); }
    ScrollNavigator* getScrollNavigator() const { return _scrollNavigator.get(); }
    int getCategory() const { return _category; }

    std::string getDumpClassName() const override { return "QOXUnitMateListDialog"; }

private:
    // The grid of the materials' icons, laid out from the top; its size.
    engine::Node* createGrid(const std::map<int, int>& mates, engine::Size& size);

    engine::RefPtr<engine::Node> _containerNode;
    engine::RefPtr<engine::Node> _listNode;
    engine::RefPtr<engine::Label> _titleLabel;
    engine::RefPtr<engine::Menu> _categoryMenu;
    engine::RefPtr<ScrollNavigator> _scrollNavigator;
    int _category = kCategoryTraining;
    QOXUnitContainer* _units = nullptr;
    engine::RefPtr<engine::Dictionary> _evoMateCounts;
    std::vector<int> _commonEvoIds;
    QOXUnitMateContainer* _mixMates = nullptr;
};
