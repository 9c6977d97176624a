/*
 * Shows a debug modal for one unit with a single text item, compiled in only when DH_DEBUG_TOOLS
 * is set. createFromCcbi reads the layout and then stores the unit, and entering the scene puts
 * the item into the bound menu. A tap on it sends a URL transition built from the unit's card id
 * and then closes the modal; the back key closes it without sending.
 */
#if DH_DEBUG_TOOLS

#include "UnitMenu/List/QOXUnitMenuForDebug.h"

#include "Core/Layout/MemberBinding.h"
#include "Core/Url/QOXURLTransition.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "UnitMenu/List/QOXUnitMenuForDebugLoader.h"

#include "engine/director/Director.h"
#include "engine/ui/MenuItemFont.h"

#include <cstdio>

QOXUnitMenuForDebug::~QOXUnitMenuForDebug() = default;

QOXUnitMenuForDebug* QOXUnitMenuForDebug::createFromCcbi(QOXUnit* unit)
{
    QOXUnitMenuForDebug* menu = QOXDialogParts::readLayoutAs<QOXUnitMenuForDebug>(
        kLayoutFile, kLoaderName, QOXUnitMenuForDebugLoader::create(), false);
    if (menu != nullptr) {
        // The unit arrives after the layout is read, so code that runs during loading cannot use
        // it yet.
        menu->setUnit(unit);
    }
    return menu;
}

bool QOXUnitMenuForDebug::init()
{
    return CCBCustomLayer::init();
}

void QOXUnitMenuForDebug::onEnter()
{
    CCBCustomLayer::onEnter();
    addMenuItems();
}

void QOXUnitMenuForDebug::onExit()
{
    CCBCustomLayer::onExit();
}

bool QOXUnitMenuForDebug::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this || memberName != "Menu") {
        return false;
    }
    MemberBinding::bindOrClear(_menu, node, kLoaderName, memberName);
    return true;
}

void QOXUnitMenuForDebug::keyClick(int key)
{
    if (key == KEY_BACK) {
        close();
    }
}

void QOXUnitMenuForDebug::addMenuItems()
{
    if (!_menu) {
        return;
    }
    // Sizes are meant for a width of 640: a design width of 960 gives a scale of 1.5.
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    // Font name and size are settings of the class, not of one item, so they must be set before
    // create and also apply to items made later.
    engine::MenuItemFont::setFontName(kFont);
    engine::MenuItemFont::setFontSize(static_cast<int>(kFontSize * scale));
    engine::MenuItemFont* item =
        engine::MenuItemFont::create(kLevelMaxText, [this](engine::Ref* sender) { actionOfMenuItem(sender); });
    if (item == nullptr) {
        return;
    }
    const engine::Size& size = _menu->getContentSize();
    item->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    // actionOfMenuItem recognises the item by this tag and ignores a sender without it.
    item->setTag(kTagLevelMax);
    _menu->addChild(item);
}

void QOXUnitMenuForDebug::actionOfMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::MenuItem*>(sender);
    if (item == nullptr || item->getTag() != kTagLevelMax) {
        return;
    }
    // Closing releases the menu: it stays alive until the end of this call.
    engine::RefPtr<QOXUnitMenuForDebug> self(this);
    levelToMaximum();
    close();
}

void QOXUnitMenuForDebug::levelToMaximum()
{
    if (!_unit) {
        return;
    }
    char url[96];
    // At most 95 characters and the end mark are written, so a longer kLevelMaxUrlFormat needs a
    // larger buffer.
    std::snprintf(url, sizeof url, kLevelMaxUrlFormat, _unit->getParameter().t_member_card_id,
                  QOXPageCreator::getJumpIdOfCurrentPage());
    if (QOXURLTransition* transition = QOXURLTransition::create()) {
        transition->transition(url);
    }
}

void QOXUnitMenuForDebug::close()
{
    // Dismisses whichever modal is running, so this menu has to be that modal when close is
    // called.
    QOXDialogParts::dismissRunningModal();
}

#endif
