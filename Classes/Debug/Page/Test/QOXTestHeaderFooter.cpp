#include "Debug/Page/Test/QOXTestHeaderFooter.h"

#include "Debug/Page/Test/QOXTestPageTools.h"
#include "QOX/Common/QOXBadge.h"
#include "QOX/Common/QOXBadgeCircle.h"
#include "QOX/HeaderFooter/QOXFooterInfo.h"
#include "QOX/HeaderFooter/QOXHeaderInfo.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kTag = "QOXTestHeaderFooter";

constexpr float kSquareRow = 0.6f;
constexpr float kRoundRow = 0.5f;
constexpr float kLeftColumn = 0.3f;
constexpr float kMiddleColumn = 0.5f;
constexpr float kRightColumn = 0.7f;

const engine::Size kThinBorder(1.0f, 1.0f);
const engine::Size kThickBorder(2.0f, 2.0f);
constexpr int kOutlineWidth = 1;

// The badge made, placed at that share of the page and added to it; null (nothing added) when it
// cannot be made.
template <typename Badge> Badge* addBadge(engine::Node* page, float across, float up, const char* text)
{
    Badge* badge = Badge::create();
    if (badge == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no badge \"%s\"", text);
        return nullptr;
    }
    const engine::Size size = page->getContentSize();
    badge->setPosition(engine::Vec2(across * size.width, up * size.height));
    page->addChild(badge);
    badge->setText(text);
    return badge;
}

void outline(QOXBadge* badge)
{
    if (engine::Label* label = badge->getLabel()) {
        label->enableOutline(engine::Color4B::BLACK, kOutlineWidth);
    }
}

} // namespace

QOXTestHeaderFooter::~QOXTestHeaderFooter() = default;

void QOXTestHeaderFooter::onEnter()
{
    QOXPageLayer::onEnter();
    QOXTestPageTools::showBars(this);
    setupHeader(QOXHeaderInfo::getDummySource());
    setupFooter(QOXFooterInfo::getDummySource());
    addBadges();
}

void QOXTestHeaderFooter::addBadges()
{
    const engine::Color4F white(1.0f, 1.0f, 1.0f, 1.0f);
    addBadge<QOXBadge>(this, kLeftColumn, kSquareRow, "123/999");
    if (QOXBadge* bordered = addBadge<QOXBadge>(this, kMiddleColumn, kSquareRow, "123/999")) {
        bordered->setBorderConf(kThinBorder, white);
    }
    if (QOXBadge* outlined = addBadge<QOXBadge>(this, kRightColumn, kSquareRow, "99")) {
        outline(outlined);
        outlined->setBorderConf(kThinBorder, white);
    }

    addBadge<QOXBadgeCircle>(this, kLeftColumn, kRoundRow, "1");
    QOXBadgeCircle* thick = addBadge<QOXBadgeCircle>(this, kMiddleColumn, kRoundRow, "55");
    // Only the rim's width changes: the fifth badge keeps its own colour and lends it to the sixth.
    const engine::Color4F rim = thick != nullptr ? thick->getBorderColor() : white;
    if (thick != nullptr) {
        thick->setBorderConf(kThickBorder, rim);
    }
    if (QOXBadgeCircle* outlined = addBadge<QOXBadgeCircle>(this, kRightColumn, kRoundRow, "999")) {
        outline(outlined);
        outlined->setBorderConf(kThickBorder, rim);
    }
}
