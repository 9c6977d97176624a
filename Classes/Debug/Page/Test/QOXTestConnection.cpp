#include "Debug/Page/Test/QOXTestConnection.h"

#include "Connection/QOXHttpConnection.h"
#include "Debug/Page/Test/QOXTestPageTools.h"

#include "engine/platform/Log.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemFont.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* kTag = "QOXTestConnection";

constexpr const char* kCaptionFont = "Helvetica-Bold";
constexpr float kCaptionFontSize = 40.0f;
constexpr const char* kItemFont = "fonts/mplus-1c-bold.ttf";
constexpr float kItemFontSize = 48.0f;
// The caption has no tag of its own.
constexpr int kNoTag = -1;

constexpr float kMenuHeightShare = 0.7f;
// The menu's middle at 0.7 of its own height.
constexpr float kMenuMiddleShare = 0.7f * kMenuHeightShare;
constexpr float kBackDrop = 250.0f;

constexpr float kResultFontSize = 40.0f;
constexpr float kResultHeightShare = 0.8f;

int scaledItemSize(float designSize)
{
    return static_cast<int>(std::lround(QOXTestPageTools::scaledFontSize(designSize)));
}

QOXHttpConnection::RequestParam testRequest(const char* postData)
{
    QOXHttpConnection::RequestParam param;
    param.path = QOXTestConnection::kApiPath;
    param.postData = postData;
    param.tag = QOXTestConnection::kRequestTag;
    return param;
}

} // namespace

QOXTestConnection::~QOXTestConnection() = default;

void QOXTestConnection::onEnter()
{
    QOXPageLayer::onEnter();
    initMenus();
}

void QOXTestConnection::initMenus()
{
    const engine::Size size = getContentSize();
    const engine::MenuItem::Callback action = [this](engine::Ref* sender) { actionOfMenuItem(sender); };
    engine::MenuItemFont* caption = QOXTestPageTools::createMenuFontItem(
        "Select Direction", kCaptionFont, scaledItemSize(kCaptionFontSize), kNoTag, nullptr);
    engine::MenuItemFont* both =
        QOXTestPageTools::createMenuFontItem(" Both ", kItemFont, scaledItemSize(kItemFontSize), kTagBoth, action);
    engine::MenuItemFont* uni =
        QOXTestPageTools::createMenuFontItem(" Uni ", kItemFont, scaledItemSize(kItemFontSize), kTagUni, action);
    engine::MenuItemFont* back =
        QOXTestPageTools::createMenuFontItem("BACK", kItemFont, scaledItemSize(kItemFontSize), kTagBack, action);
    if (caption == nullptr || both == nullptr || uni == nullptr || back == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "the direction menu cannot be made");
        return;
    }
    caption->setEnabled(false);
    engine::Menu* menu = engine::Menu::create(caption, both, uni, back);
    if (menu == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no direction menu");
        return;
    }
    menu->setContentSize(engine::Size(size.width, kMenuHeightShare * size.height));
    menu->setPosition(engine::Vec2(0.5f * size.width, kMenuMiddleShare * size.height));
    menu->alignItemsInColumns({1, 2, 1});
    back->setPositionY(back->getPositionY() - kBackDrop);
    addChild(menu);
}

void QOXTestConnection::actionOfMenuItem(engine::Ref* sender)
{
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) {
        return;
    }
    switch (item->getTag()) {
    case kTagBoth:
        sendBoth();
        break;
    case kTagUni:
        sendUni();
        break;
    case kTagBack:
        QOXTestPageTools::showNativePagesMenu();
        break;
    default:
        break;
    }
}

void QOXTestConnection::sendBoth()
{
    startConnectionByBothDirection(testRequest(kBothPostData));
}

void QOXTestConnection::sendUni()
{
    startConnectionByUniDirection(testRequest(kUniPostData));
    playResultEffect(kSentWord);
}

bool QOXTestConnection::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    playResultEffect(kSuccessWord);
    return true;
}

bool QOXTestConnection::handleError(HttpConnector* connector)
{
    playResultEffect(kFailureWord);
    handleErrorMin(connector);
    return true;
}

void QOXTestConnection::playResultEffect(const char* text)
{
    const engine::Size size = getContentSize();
    QOXTestPageTools::floatResultLabel(this, text, kResultFontSize,
                                       engine::Vec2(0.5f * size.width, kResultHeightShare * size.height));
}
