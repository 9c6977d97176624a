/*
 * Builds the labels, buttons and hint strip that the test pages put on screen, and switches back
 * to the menus. The functions keep no state here: each takes what it needs as arguments and
 * returns a new node, or logs a warning and returns null, so callers have to check the result. The
 * button and menu item makers leave adding and positioning to the caller, while the floating word
 * and the hint strip are added to the given node at once. Random values come from the engine's
 * generator, so each use moves its sequence on.
 */
#include "Debug/Page/Test/QOXTestPageTools.h"

#include "Core/Scene/KWLayer.h"
#include "Core/Scene/KWScene.h"
#include "Debug/Scene.h"
#include "QOX/Common/QOXPageHintDisplay.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/EaseBackOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemFont.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr const char* kTag = "QOXTestPageTools";
constexpr float kDesignWidth = 640.0f;

// The floating word's jump: its length in seconds and its height in points, each a fixed part and
// a drawn part.
constexpr double kFloatShortest = 0.5;
// Multiplied by a draw r in [0, 1) and added to the fixed part: r = 0.5 gives 0.5 + 0.5 * 0.5 =
// 0.75 seconds.
constexpr double kFloatDrawnLength = 0.5;
constexpr float kFloatLowest = 50.0f;
constexpr float kFloatDrawnHeight = 50.0f;

constexpr float kHintStripHeight = 30.0f;

} // namespace

// Proportional to the design width: size 20 at a width of 960 becomes 20 * 960 / 640 = 30.
float QOXTestPageTools::scaledFontSize(float designSize)
{
    const float width = engine::Director::getInstance()->getDesignResolutionSize().width;
    // Before a design resolution is set the pages are laid out for the design itself.
    return width > 0.0f ? designSize * width / kDesignWidth : designSize;
}

engine::ControlButton* QOXTestPageTools::createSystemFontButton(const std::string& title,
                                                                const engine::Color3B& highlightedTitleColor,
                                                                engine::Ref* target,
                                                                const engine::Control::Handler& handler)
{
    engine::ControlButton* button = engine::ControlButton::create(title, kSystemButtonFont, kSystemButtonFontSize);
    if (button == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no button \"%s\"", title.c_str());
        return nullptr;
    }
    button->setTitleColorForState(highlightedTitleColor, engine::Control::State::HIGH_LIGHTED);
    button->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    button->addTargetWithActionForControlEvents(target, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

engine::ControlButton* QOXTestPageTools::createCommonButton(const std::string& title, int tag,
                                                            const engine::Size& preferredSize, engine::Ref* target,
                                                            const engine::Control::Handler& handler)
{
    // The common button scales its title itself.
    engine::ControlButton* button = ResourcesManager::createButton(title.c_str(), tag, kCommonButtonFontSize);
    if (button == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no common button \"%s\"", title.c_str());
        return nullptr;
    }
    button->setPreferredSize(preferredSize);
    // Handlers shared by several buttons tell them apart by the sender's tag, so it is set on the
    // button itself and does not depend on how createButton uses its own tag argument.
    button->setTag(tag);
    button->addTargetWithActionForControlEvents(target, handler, engine::Control::EventType::TOUCH_UP_INSIDE);
    return button;
}

engine::MenuItemFont* QOXTestPageTools::createMenuFontItem(const std::string& text, const std::string& fontName,
                                                           int fontSize, int tag,
                                                           const engine::MenuItem::Callback& callback)
{
    // These are class-wide settings, not settings of one item: they must come before create to
    // reach this item, and they stay in force afterwards for items made without setting their own.
    engine::MenuItemFont::setFontName(fontName);
    engine::MenuItemFont::setFontSize(fontSize);
    engine::MenuItemFont* item = engine::MenuItemFont::create(text, callback);
    if (item == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no menu item \"%s\"", text.c_str());
        return nullptr;
    }
    item->setTag(tag);
    return item;
}

engine::Label* QOXTestPageTools::floatResultLabel(engine::Node* parent, const std::string& text, float designFontSize,
                                                  const engine::Vec2& start)
{
    if (parent == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no page for the word \"%s\"", text.c_str());
        return nullptr;
    }
    engine::Label* label = engine::Label::createWithTTF(text, kFloatingFont, scaledFontSize(designFontSize));
    if (label == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no label for the word \"%s\"", text.c_str());
        return nullptr;
    }
    label->setPosition(start);
    // Starts at scale 0 so that the ScaleTo below has something to grow from; without it the word
    // would appear at full size at once.
    label->setScale(0.0f);

    // Drawn in two statements, length first, so the order in which the generator is used is fixed;
    // with both draws at 0.5 the word rises 50 + 50 * 0.5 = 75 points in 0.75 seconds.
    const double lengthDraw = engine::Random::drand48();
    const double heightDraw = engine::Random::drand48();
    const auto duration = static_cast<float>(kFloatShortest + kFloatDrawnLength * lengthDraw);
    const engine::Vec2 target(start.x, start.y + kFloatLowest + kFloatDrawnHeight * static_cast<float>(heightDraw));

    parent->addChild(label);
    // Move and growth run side by side under one easing, the growth over half the length, and
    // RemoveSelf follows only when both are done. The returned label therefore leaves its parent
    // within about a second, and a caller that wants it longer needs its own reference.
    label->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::Spawn::create(engine::MoveTo::create(duration, target),
                                                          engine::ScaleTo::create(duration / 2.0f, 1.0f))),
        engine::RemoveSelf::create()));
    return label;
}

int QOXTestPageTools::drawSample(double base, double span, int maximum)
{
    // Truncation goes toward zero, so with a negative base every result between -1 and 1 becomes
    // 0. For base -10 and span 21, a draw of 0.5 gives 0.5 and so 0, and a draw of 0.99 gives
    // 10.79 and so 10.
    const double drawn = std::trunc(base + engine::Random::drand48() * span);
    // Limited before the conversion, so a wild base or span cannot overflow the integer.
    const double lowest = static_cast<double>(std::numeric_limits<int>::min());
    // Has to come before the clamp: comparisons with NaN are false, so clamp would hand it
    // through, and converting NaN to int is undefined.
    if (std::isnan(drawn)) {
        return maximum;
    }
    return static_cast<int>(std::clamp(drawn, lowest, static_cast<double>(maximum)));
}

QOXPageHintDisplay* QOXTestPageTools::addHintStrip(engine::Node* page, const std::vector<std::string>& texts)
{
    // A missing page and a strip that cannot be made both end up as null here, so one check covers
    // them.
    QOXPageHintDisplay* hint = page != nullptr ? QOXPageHintDisplay::create() : nullptr;
    if (hint == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no hint strip");
        return nullptr;
    }
    hint->setContentSize(engine::Size(page->getContentSize().width, kHintStripHeight));
    // Lifted by the footer's height from the page's bottom, so the strip starts where the footer
    // ends.
    hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
    page->addChild(hint);
    // The texts go in before the animation starts, so that it begins with the first of them.
    hint->setTextList(texts);
    hint->startAnimation();
    return hint;
}

void QOXTestPageTools::showBars(engine::Node* page)
{
    // The cast gives null for a null page as well as for a node of another kind, so both end in
    // the warning below and no bar is touched.
    auto* layer = dynamic_cast<KWLayer*>(page);
    KWScene* scene = layer != nullptr ? layer->managedScene() : nullptr;
    if (scene == nullptr) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "no managed scene to show the bars of");
        return;
    }
    scene->displayHeader();
    scene->displayFooter();
}

void QOXTestPageTools::showUITestMenu()
{
    Debug::Scene::changePageById(kUITestMenuPageId);
}

void QOXTestPageTools::showNativePagesMenu()
{
    Debug::Scene::changePageById(kNativePagesMenuPageId);
}
