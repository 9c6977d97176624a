/*
 * Shows the held materials of one category and rebuilds the whole list on each change. The layout
 * is read first, which binds the nodes, and the page then hands over its materials and calls
 * update() with a category; a tap on a tab only changes the category and runs the same update().
 * From there getMates() picks the source, createGrid() turns its id-to-count map into icons, and
 * updateListNode() wraps them in a scroll view. Scroll events come back to the dialog as the
 * view's delegate and move the indicator, while icon taps come back as the icons' observer and
 * open the detail card.
 */
#include "QOX/Unit/QOXUnitMateListDialog.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "Core/Widget/KWLayoutCoordinator.h"
#include "Core/Widget/MenuItemImageWithTitle.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageLayer.h"
#include "QOX/Unit/QOXUnitMateContainer.h"
#include "QOX/Unit/QOXUnitMateIcon.h"
#include "QOX/Unit/QOXUnitMateListDialogLoader.h"
#include "UnitMenu/Evolution/QOXEvoMateDetailDialog.h"

#include "engine/base/Array.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The factor from the 640-wide layout to the design resolution: a width of 1280 gives 2, which
// makes the close button's font size 28 * 2 = 56.
float designScale()
{
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

} // namespace

QOXUnitMateListDialog::~QOXUnitMateListDialog() = default;

QOXUnitMateListDialog* QOXUnitMateListDialog::createFromCcbi(const std::string& path)
{
    auto* dialog = QOXDialogParts::readLayoutAs<QOXUnitMateListDialog>(path, kLoaderName,
                                                                       QOXUnitMateListDialogLoader::create(), true);
    if (dialog != nullptr) {
        // Growing the layout needs the container node, which is bound while the layout is read, so
        // this cannot be done in init().
        dialog->initAtLoaded();
    }
    return dialog;
}

bool QOXUnitMateListDialog::init()
{
    return QOXDialog::init();
}

// The dialog's own names are tried first, and a name that is not bound here goes on to the base
// dialog, which has members of its own in the same layout. A member meant for another target is
// refused at once.
bool QOXUnitMateListDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"ContainerNode", &_containerNode},
                                                                        {"ListNode", &_listNode}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"TitleLabel", &_titleLabel}};
    const std::map<std::string, engine::RefPtr<engine::Menu>*> menus = {{"CategoryMenu", &_categoryMenu}};
    if (MemberBinding::bindListed(memberName, node, kLoaderName, nodes, labels, menus)) {
        return true;
    }
    return QOXDialog::onAssignMember(target, memberName, node);
}

engine::MenuItemHandler QOXUnitMateListDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this || selectorName != kCategorySelector) {
        return {};
    }
    // The handler holds a plain pointer to the dialog, so it must not be called after the dialog
    // is gone.
    return [this](engine::Ref* sender) { actionOfMenuItemByCategory(sender); };
}

engine::ControlHandler QOXUnitMateListDialog::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXUnitMateListDialog::initAtLoaded()
{
    expandHeight(kMaxViewHeight);
}

void QOXUnitMateListDialog::expandHeight(float dh)
{
    QOXDialogParts::expandAroundMiddle(_containerNode.get(), getBGFrame(), dh);
}

// Only stores the data; the list changes with the next update(). The ids are copied, so the
// caller's vector may change afterwards.
void QOXUnitMateListDialog::setEvoMates(engine::Dictionary* counts, const std::vector<int>& commonIds)
{
    _evoMateCounts = counts;
    _commonEvoIds = commonIds;
}

void QOXUnitMateListDialog::update(QOXUnitContainer* units, Category category)
{
    _units = units;
    _category = category;
    update();
}

void QOXUnitMateListDialog::update()
{
    updateTitle();
    updateMenuItem();
    updateListNode();
}

// The tag is taken over unchecked, so the tabs' tags in the layout have to be the Category values
// 1 to 3.
void QOXUnitMateListDialog::actionOfMenuItemByCategory(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr) {
        return;
    }
    _category = item->getTag();
    update();
    QOXPageLayer::playSEClick();
}

std::string QOXUnitMateListDialog::getTitleInCategory() const
{
    switch (_category) {
    case kCategoryTraining:
        return "Training Mats";
    case kCategoryEvolution:
        return "Evolve Mats";
    case kCategorySpecialEvolution:
        return "Special Evolution Mats";
    default:
        return std::string();
    }
}

void QOXUnitMateListDialog::updateTitle()
{
    if (_titleLabel) {
        // For the evolution category this reads "Evolve Mats Held".
        _titleLabel->setString(getTitleInCategory() + " Held");
    }
}

void QOXUnitMateListDialog::updateMenuItem()
{
    if (!_categoryMenu) {
        engine::Log::warning(kLoaderName, "the layout has no category menu; no tab shows the category");
        return;
    }
    // Every tab is set on each update, not just the tapped one, so that the tab shown before loses
    // its selected look. Children that are no menu items are passed over.
    for (engine::Node* child : _categoryMenu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        if (item == nullptr) {
            continue;
        }
        if (item->getTag() == _category) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}

// The two evolution categories split the same counts by the list of common ids. The common
// category also lists ids with a count of 0, so it is empty only when the id list is, while the
// special one holds just what the counts name.
std::map<int, int> QOXUnitMateListDialog::getMates() const
{
    switch (_category) {
    case kCategoryEvolution:
        return getCommonMates(_evoMateCounts.get(), _commonEvoIds);
    case kCategorySpecialEvolution:
        return getSpecialMates(_evoMateCounts.get(), _commonEvoIds);
    case kCategoryTraining:
        return _mixMates != nullptr ? _mixMates->getPossessionNumOfMates() : std::map<int, int>();
    default:
        return {};
    }
}

// Walks the ids, not the counts: ids {5, 3, 5} with counts {"3": 2} give {3: 2, 5: 0}. The map
// merges a repeated id and puts the ids in ascending order.
std::map<int, int> QOXUnitMateListDialog::getCommonMates(engine::Dictionary* counts, const std::vector<int>& ids)
{
    std::map<int, int> mates;
    for (int id : ids) {
        mates[id] = counts != nullptr ? DataConverter::toInt(counts->objectForKey(std::to_string(id)), 0) : 0;
    }
    return mates;
}

// Walks the counts and leaves out the common ids: counts {"7": 4, "9": 1} with ids {7} give {9:
// 1}. A count of 0 is kept, so such a material still gets an icon.
std::map<int, int> QOXUnitMateListDialog::getSpecialMates(engine::Dictionary* counts, const std::vector<int>& ids)
{
    std::map<int, int> mates;
    if (counts == nullptr) {
        return mates;
    }
    for (const std::string& key : counts->keys()) {
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // The whole key has to be a number that fits an int. For "12a" from_chars reports no error
        // but stops at the "a", which only the second test catches; an empty or too large key
        // fails the first.
        if (error != std::errc() || end != key.data() + key.size()) {
            engine::Log::warning(kLoaderName, "a held evolution material's id \"" + key + "\" is no number; left out");
            continue;
        }
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            mates[id] = DataConverter::toInt(counts->objectForKey(key), 0);
        }
    }
    return mates;
}

// The icons follow the map, so they stand in ascending order of their ids. Each reports to this
// dialog, and its taps arrive in tappedIcon(). The size is handed back because the caller needs it
// to place the grid and to decide whether it scrolls.
engine::Node* QOXUnitMateListDialog::createGrid(const std::map<int, int>& mates, engine::Size& size)
{
    engine::Node* grid = engine::Node::create();
    std::vector<engine::Node*> icons;
    for (const auto& [id, count] : mates) {
        QOXUnitMateIcon* icon = QOXUnitMateIcon::create();
        if (icon == nullptr) {
            continue;
        }
        icon->setup(id, count);
        icon->setObserver(this);
        grid->addChild(icon);
        icons.push_back(icon);
    }
    size = KWLayoutCoordinator::alignNodesToCenter(icons, engine::Vec2::ZERO, kIconsPerRow, kIconCellWidth,
                                                   kIconCellHeight)
               .size;
    return grid;
}

void QOXUnitMateListDialog::updateListNode()
{
    if (!_listNode) {
        engine::Log::warning(kLoaderName, "the layout has no list node; no material is shown");
        return;
    }
    _listNode->removeAllChildren();
    // The old indicator has just left the list with the other children. Dropping it here means
    // that a scroll reported while the new view is set up does not reach it, and that a list short
    // enough to need no indicator ends up without one.
    _scrollNavigator.reset();
    const std::map<int, int> mates = getMates();
    if (mates.empty()) {
        updateListNodeWithNoneMates();
        return;
    }
    engine::Size gridSize;
    engine::Node* grid = createGrid(mates, gridSize);
    const engine::Size viewSize(gridSize.width, std::min(gridSize.height, kMaxViewHeight));
    engine::Node* container = engine::Node::create();
    container->addChild(grid);
    // The icons are laid out around the grid's own origin, so half the size moves the grid's lower
    // left corner to the container's origin.
    grid->setPosition(engine::Vec2(gridSize.width / 2.0f, gridSize.height / 2.0f));

    engine::ScrollView* view = engine::ScrollView::create(viewSize, container);
    if (view == nullptr) {
        engine::Log::warning(kLoaderName, "the scroll view cannot be made; no material is shown");
        return;
    }
    view->setDelegate(this);
    view->setContentSize(gridSize);
    // Starts the list at its first row. The content size must be set before, as the minimum offset
    // depends on it: a grid 960 high in a view 720 high starts at 720 - 960 = -240.
    view->setContentOffset(view->minContainerOffset());
    // Centers the view on the list node and lets it hang down from it: a view 720 high reaches
    // from y -720 to 0.
    view->setPosition(engine::Vec2(-viewSize.width / 2.0f, -viewSize.height));
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setBounceable(false);
    _listNode->addChild(view);

    // A grid that fits needs no indicator; one of exactly 720 still counts as fitting.
    if (viewSize.height >= gridSize.height) {
        return;
    }
    ScrollNavigator* navigator = ScrollNavigator::createForContent(viewSize.height, engine::Vec2(0.6f, 1.0f),
                                                                   std::fabs(container->getContentSize().height));
    if (navigator == nullptr) {
        return;
    }
    navigator->setPosition(engine::Vec2(kNavigatorGap + viewSize.width / 2.0f, -viewSize.height));
    _listNode->addChild(navigator);
    _scrollNavigator = navigator;
    // The view got its start offset before the indicator existed, so the indicator has to be
    // brought in line once by hand.
    updateScrolledOfNavigator(view);
}

// Adds the label without clearing the list, which updateListNode() has done before the call.
void QOXUnitMateListDialog::updateListNodeWithNoneMates()
{
    if (!_listNode) {
        return;
    }
    engine::Label* label =
        engine::Label::createWithTTF(getTitleInCategory() + " not currently owned", kFont, kNoneFontSize);
    if (label == nullptr) {
        return;
    }
    // Half of the 720 view height below the list node, the middle of the area a full list would
    // fill.
    label->setPosition(engine::Vec2(0.0f, kNoneLabelY));
    _listNode->addChild(label);
}

void QOXUnitMateListDialog::scrollViewDidScroll(engine::ScrollView* view)
{
    updateScrolledOfNavigator(view);
}

void QOXUnitMateListDialog::scrollViewDidZoom(engine::ScrollView*)
{
}

void QOXUnitMateListDialog::updateScrolledOfNavigator(engine::ScrollView* view)
{
    if (_scrollNavigator) {
        _scrollNavigator->updateScrolled(view);
    }
}

// With a minimum of -240 and a maximum of 0, an offset of -240 gives 1, -120 gives 0.5 and 0 gives
// 0.
engine::Vec2 QOXUnitMateListDialog::calclateOffsetPercentage(const engine::Vec2& offset, const engine::Vec2& min,
                                                             const engine::Vec2& max)
{
    return ScrollNavigator::offsetRatio(offset, min, max);
}

// Only the plain tap is overridden, so a long tap on an icon does nothing in this dialog.
void QOXUnitMateListDialog::tappedIcon(QOXUnitMateIcon* icon)
{
    QOXPageLayer::playSEClick();
    showDialogOfMateDetail(icon);
}

void QOXUnitMateListDialog::showDialogOfMateDetail(QOXUnitMateIcon* icon)
{
    // The open card is found by its tag, so a second tap cannot put another card on top of it.
    if (icon == nullptr || getChildByTag(kTagDetailDialog) != nullptr) {
        return;
    }
    MenuItemImageWithTitle* close = MenuItemImageWithTitle::create(kCloseButtonImage, kCloseButtonImage);
    QOXEvoMateDetailDialog* dialog = QOXEvoMateDetailDialog::createFromCcbi();
    // Both parts are checked before either is used: a card without its close button is not shown.
    if (close == nullptr || dialog == nullptr) {
        engine::Log::warning(kLoaderName, "the material's card cannot be made; it is not shown");
        return;
    }
    close->setupLabel("Close", kFont, kCloseFontSize * designScale());
    close->setTag(kTagCloseButton);
    dialog->setTag(kTagDetailDialog);
    // Makes the card's buttons arrive in selectedMenu().
    dialog->setObserver(this);
    engine::Array* items = engine::Array::create();
    items->addObject(close);
    dialog->setupMenuItems(items);
    // The last argument tells the card whether the material comes from the special evolution
    // category. The count is the one the icon shows, so card and list agree.
    dialog->setup(_units, icon->getCardID(), icon->getNumOfPossession(), _category == kCategorySpecialEvolution);
    addChild(dialog);
}

// Does not look at which button was pressed. Removing the card also frees its tag, and only then
// does a tap on an icon open a card again.
void QOXUnitMateListDialog::selectedMenu(QOXDialog* dialog, engine::MenuItem*)
{
    QOXPageLayer::playSEClick();
    if (dialog != nullptr) {
        dialog->removeFromParentAndCleanup(true);
    }
}
