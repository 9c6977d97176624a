#include "QOX/Common/QOXInfoDialog.h"

#include "QOX/Common/QOXInfoDialogLoader.h"
#include "QOX/Common/QOXInfoDialogObserver.h"
#include "Resource/ResourcesManager.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

constexpr const char* kTag = "QOXInfoDialog";
constexpr float kDesignWidth = 640.0f;
constexpr float kItemPadding = 20.0f;

} // namespace

QOXInfoDialog* QOXInfoDialog::createFromCcbi(const std::string& path)
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    QOXInfoDialogLoader* loader = QOXInfoDialogLoader::create();
    engine::Node* root = resources != nullptr ? resources->loadCcbi(path.c_str(), kLoaderName, loader) : nullptr;
    auto* dialog = dynamic_cast<QOXInfoDialog*>(root);
    if (dialog == nullptr) {
        engine::Log::warning(kTag, "createFromCcbi: no dialog from " + path);
    }
    return dialog;
}

void QOXInfoDialog::setupText(const std::string& text)
{
    const float scale = engine::Director::getInstance()->getFrameSize().width / kDesignWidth;
    if (_textLabel == nullptr) {
        _textLabel = engine::Label::createWithTTF(text, kTextFont, kTextFontSize * scale, engine::Size::ZERO,
                                                  engine::TextHAlignment::CENTER);
        if (_textLabel == nullptr) {
            return;
        }
        _textLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(_textLabel);
    }
    _textLabel->setString(text);
    const engine::Size size = getContentSize();
    _textLabel->setPosition(engine::Vec2(size.width / 2.0f, size.height * 0.6f));
}

void QOXInfoDialog::setupMenuItems(const std::vector<engine::MenuItem*>& items)
{
    if (_menu != nullptr) {
        _menu->removeFromParent();
        _menu = nullptr;
    }
    for (engine::MenuItem* item : items) {
        if (item != nullptr) {
            item->setCallback([this, item](engine::Ref*) { onMenuItem(item); });
        }
    }
    _menu = engine::Menu::createWithArray(items);
    if (_menu == nullptr) {
        return;
    }
    _menu->alignItemsHorizontallyWithPadding(kItemPadding);
    const engine::Size size = getContentSize();
    _menu->setPosition(engine::Vec2(size.width / 2.0f, size.height * 0.35f));
    addChild(_menu);
}

void QOXInfoDialog::onMenuItem(engine::MenuItem* item)
{
    if (_observer != nullptr) {
        _observer->selectedMenu(this, item);
    }
}
