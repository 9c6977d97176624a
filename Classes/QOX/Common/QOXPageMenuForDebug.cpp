/*
 * Adds a reload item and a box of version lines to a page menu panel, in builds with
 * DH_DEBUG_TOOLS only. The layout is read through the base class's readPanel, and both additions
 * are made in code when the panel enters. Taps arrive at the overridden actionOfMenuItem. Closing
 * runs through the parent page menu, which slides back and calls hide() at the end of the slide.
 */
#if DH_DEBUG_TOOLS

#include "QOX/Common/QOXPageMenuForDebug.h"

#include "Core/Platform/PlatformSupport.h"
#include "Core/Scene/SceneManager.h"
#include "QOX/Common/QOXPageMenuForDebugLoader.h"
#include "QOX/PageMenu/QOXScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"
#include "engine/ui/MenuItemLabel.h"

namespace {

constexpr float kReloadFontSize = 40.0f;
constexpr float kInfoFontSize = 28.0f;
constexpr float kInfoBoxHeightFactor = 1.2f;

float designScale()
{
    // A design width of 1280 gives 2, so the reload item's font of 40 becomes 80.
    return engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
}

} // namespace

QOXPageMenuForDebug* QOXPageMenuForDebug::createFromCcbi()
{
    return readPanel<QOXPageMenuForDebug, QOXPageMenuForDebugLoader>(kLayoutFile, kLoaderName);
}

void QOXPageMenuForDebug::onEnter()
{
    QOXPageMenu::onEnter();
    addMenuItems();
    addAppInfo();
}

void QOXPageMenuForDebug::actionOfMenuItem(engine::Ref* sender)
{
    // Only two tags count here and the base method is not called, so the tags of the server pages
    // have no effect on this panel.
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) {
        return;
    }
    if (item->getTag() == kTagClose) {
        close();
    } else if (item->getTag() == kTagReload) {
        reloadPage();
    }
}

void QOXPageMenuForDebug::close()
{
    // Goes to the parent instead of the observer. The parent finds this panel by the tag
    // kTagDebugMenu, so it must have been added under that tag to be slid out.
    if (auto* menu = dynamic_cast<QOXPageMenu*>(getParent())) {
        menu->hideDebugItems();
    }
}

void QOXPageMenuForDebug::addMenuItems()
{
    engine::Menu* menu = getMenu();
    if (!menu) {
        return;
    }
    engine::Label* label = engine::Label::createWithSystemFont("PAGE RELOAD", kFont, designScale() * kReloadFontSize);
    // The item is made in code and not by the layout reader, so its handler is given directly
    // instead of through onResolveMenuItemSelector.
    engine::MenuItemLabel* item =
        label ? engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { actionOfMenuItem(sender); })
              : nullptr;
    if (!item) {
        return;
    }
    const engine::Size size = menu->getContentSize();
    item->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    item->setTag(kTagReload);
    menu->addChild(item);
}

std::string QOXPageMenuForDebug::appInfoText()
{
    // No user id: the id is a credential and stays out of anything shown on screen.
    std::string text;
    text += "App ver : " + quorel::plugin::PlatformSupport::appVer() + "\n";
    // "0.0.0" stands in when no data version has been stored.
    text += "Resource: " + engine::UserDefault::getInstance()->getStringForKey("dataVersion", "0.0.0") + "\n";
    ResourcesManager* resources = ResourcesManager::sharedManager();
    // Without a resources manager the line stays, with an empty version.
    text += "Master  : " + (resources ? resources->getMasterVersion() : std::string()) + "\n";
    return text;
}

void QOXPageMenuForDebug::addAppInfo()
{
    engine::Label* label = engine::Label::createWithSystemFont(appInfoText(), kFont, designScale() * kInfoFontSize,
                                                               engine::Size::ZERO, engine::TextHAlignment::LEFT,
                                                               engine::TextVAlignment::CENTER);
    if (!label) {
        return;
    }
    // The label is made before the box because the box takes its height from the finished text.
    const float height = label->getContentSize().height * kInfoBoxHeightFactor;
    engine::LayerColor* box =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), getContentSize().width, height);
    if (!box) {
        return;
    }
    box->setPosition(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2(getContentSize().width * 0.5f, height * 0.5f));
    box->addChild(label);
    addChild(box);
}

void QOXPageMenuForDebug::hide()
{
    removeFromParent();
}

void QOXPageMenuForDebug::reloadPage()
{
    // In a running scene of another class the item does nothing.
    if (dynamic_cast<QOXScene*>(engine::Director::getInstance()->getRunningScene())) {
        SceneManager::sharedManager()->reloadScene();
    }
}

#endif
