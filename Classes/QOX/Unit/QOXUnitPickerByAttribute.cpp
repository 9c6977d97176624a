/*
 * Shows unit pictures in a grid and lets six tabs choose an attribute. The tabs are bound from the
 * layout, tagged on entry and matched by tag when tapped; a tap lights the tab and reports the
 * attribute to the observer. Nothing is filtered here: the grid changes only when the page sets
 * new rows and calls update. Rows are filled by the unit picker's shared function, and icon taps
 * are resolved to a unit by id before the observer hears of them.
 */
#include "QOX/Unit/QOXUnitPickerByAttribute.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Unit/QOXPickerModeMenu.h"
#include "QOX/Unit/QOXUnitIconForPictureInfo.h"
#include "QOX/Unit/QOXUnitIconTableCell.h"
#include "QOX/Unit/QOXUnitPicker.h"
#include "QOX/Unit/QOXUnitPickerByAttributeLoader.h"
#include "QOX/Unit/QOXUnitPickerByAttributeObserver.h"
#include "QOX/Unit/QOXUnitPickerByAttributeSelectLoader.h"

#include "engine/ui/MenuItem.h"

namespace {

constexpr const char* kTag = "QOXUnitPickerByAttribute";

} // namespace

QOXUnitPickerByAttribute::~QOXUnitPickerByAttribute()
{
    // The list may outlive the picker (a page holding it); it must not ask a picker that is gone.
    if (_iconList && _iconList->getObserver() == this) {
        _iconList->setObserver(nullptr);
    }
    _observer = nullptr;
    _unitContainer = nullptr;
}

QOXUnitPickerByAttribute* QOXUnitPickerByAttribute::createFromCcbi()
{
    // Two loaders are registered because the tab strip in the layout is a class of its own, beside
    // the picker at the root.
    return QOXPickerRows::readLayout<QOXUnitPickerByAttribute>(
        kLayoutFile, {{kLoaderName, QOXUnitPickerByAttributeLoader::create()},
                      {kSelectLoaderName, QOXUnitPickerByAttributeSelectLoader::create()}});
}

bool QOXUnitPickerByAttribute::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitPickerByAttribute::onEnter()
{
    CCBCustomLayer::onEnter();
    // Entering attaches the table and tags the tabs but lights none of them; the page does that
    // with setSelectedAttribute.
    initSubLayers();
}

void QOXUnitPickerByAttribute::onEnterTransitionDidFinish()
{
    CCBCustomLayer::onEnterTransitionDidFinish();
}

bool QOXUnitPickerByAttribute::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    if (memberName == "IconList") {
        MemberBinding::bindOrClear(_iconList, node, kTag, memberName);
        return true;
    }
    if (memberName == "AttrSelectNode") {
        MemberBinding::bindOrClear(_attrSelectNode, node, kTag, memberName);
        return true;
    }
    // The tabs are bound one by one so that initSubLayers can tag each with its attribute.
    // Lighting does not use these members; it walks the children of the bound menu.
    return QOXPickerModeMenu::bindMember(memberName, node, kTag, "AttrMenu", _attrMenu,
                                         {{"FlameButton", &_flameButton},
                                          {"IceButton", &_iceButton},
                                          {"WindButton", &_windButton},
                                          {"ThunderButton", &_thunderButton},
                                          {"LightButton", &_lightButton},
                                          {"DarkButton", &_darkButton}});
}

engine::MenuItemHandler QOXUnitPickerByAttribute::onResolveMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfAttributeMenu") {
        return {};
    }
    // The handler holds a plain pointer to the picker, so it must not be called once the picker is
    // destroyed.
    return [this](engine::Ref* sender) { actionOfAttributeMenu(sender); };
}

engine::ControlHandler QOXUnitPickerByAttribute::onResolveControlSelector(engine::Ref* /*target*/,
                                                                          const std::string& /*selectorName*/)
{
    return {};
}

void QOXUnitPickerByAttribute::initSubLayers()
{
    if (_iconList) {
        initIconTable(this);
    }
    // Taps are told apart by these tags alone, so they must be set before a tab can work. Ice, for
    // example, gets 99 + 2 = 101.
    QOXPickerModeMenu::tagItems({{_flameButton.get(), kTagOffset + kAttributeFlame},
                                 {_iceButton.get(), kTagOffset + kAttributeIce},
                                 {_windButton.get(), kTagOffset + kAttributeWind},
                                 {_thunderButton.get(), kTagOffset + kAttributeThunder},
                                 {_lightButton.get(), kTagOffset + kAttributeLight},
                                 {_darkButton.get(), kTagOffset + kAttributeDark}});
}

void QOXUnitPickerByAttribute::initIconTable(engine::Node* /*node*/)
{
    // The tab strip is handed over so that the grid can leave room for it; it is null when the
    // layout bound none.
    QOXPickerRows::attachTable(this, _iconList.get(), this, _attrSelectNode.get());
}

void QOXUnitPickerByAttribute::update()
{
    // Needed after setDataIds or setUnitContainer, which only store what they are given.
    if (_iconList) {
        _iconList->reload();
    }
}

ssize_t QOXUnitPickerByAttribute::numberOfCellsInTableView(QOXTableLayer* /*layer*/)
{
    return _rows.count();
}

engine::Size QOXUnitPickerByAttribute::tableCellSizeAtIndex(QOXTableLayer* layer, ssize_t /*index*/)
{
    return QOXPickerRows::rowSize(layer, QOXPickerRows::kLineHeight);
}

engine::TableViewCell* QOXUnitPickerByAttribute::tableCellAtIndex(QOXTableLayer* layer, ssize_t index)
{
    // Sort type 0: the picture grid's icons carry no info text.
    return QOXUnitPicker::unitRowCell(layer, _rows.row(index), this, _unitContainer, 0);
}

QOXUnitIcon* QOXUnitPickerByAttribute::unitIconToCreation()
{
    // The shared row function passes this picker to the cells as their icon observer, which is how
    // this grid gets its own kind of icon.
    return QOXUnitIconForPictureInfo::create();
}

void QOXUnitPickerByAttribute::tappedIcon(QOXUnitIcon* icon)
{
    pickupIcon(icon);
}

void QOXUnitPickerByAttribute::pickupIcon(QOXUnitIcon* icon)
{
    QOXUnit* unit = QOXUnitPicker::unitOfIcon(_unitContainer, icon);
    // Unlike the unit picker, this one hands over no icon and has no mode, so a tap has a single
    // meaning. An id that the container does not know ends here.
    if (unit != nullptr && _observer != nullptr) {
        _observer->pickupUnit(unit, this);
    }
}

void QOXUnitPickerByAttribute::actionOfAttributeMenu(engine::Ref* sender)
{
    int tag = 0;
    // The tag is compared only after tagOfSender has succeeded. The range check keeps the
    // subtraction below within 1 to 6.
    if (!QOXPickerModeMenu::tagOfSender(sender, tag) || tag < kTagOffset + kAttributeFlame ||
        tag > kTagOffset + kAttributeDark) {
        return;
    }
    // Tag 103 gives 103 - 99 = 4, thunder.
    const int attribute = tag - kTagOffset;
    // The tab is lit before the page is told, so a page that selects another attribute in its
    // callback has the last word. It is lit even without an observer.
    setSelectedAttribute(attribute);
    if (_observer != nullptr) {
        _observer->pickupAttribute(attribute, this);
    }
}

void QOXUnitPickerByAttribute::setSelectedAttribute(int attribute)
{
    if (!_attrMenu) {
        return;
    }
    const bool known = attribute >= kAttributeFlame && attribute <= kAttributeDark;
    // Attribute 3 looks for tag 102, while 7 gives 0, which is no tab's tag, so every tab reached
    // is unlit.
    const int lit = known ? kTagOffset + attribute : 0;
    for (engine::Node* child : _attrMenu->getChildren()) {
        auto* item = dynamic_cast<engine::MenuItem*>(child);
        // Tabs must therefore come first among the menu's children: a plain sprite placed before
        // them would end the walk before any tab is changed.
        if (item == nullptr) {
            break;
        }
        // The other tabs are unlit explicitly, because the one chosen before would otherwise stay
        // lit beside the new one.
        if (item->getTag() == lit) {
            item->selected();
        } else {
            item->unselected();
        }
    }
}
