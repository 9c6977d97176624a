/*
 * Shows a list of texts one after another as labels that slide through the strip. The texts are
 * read from a plist, or the default is taken, into _texts; getTextShowNext hands them out and
 * moves _showingIndex on. executeAnimation makes a label for each text and runs a sequence on it
 * that calls executeAnimation again before the label leaves, so the cycle renews itself without a
 * timer and hangs on the labels' actions. The content size must be set before the start, because
 * fonts, labels and slide distances are taken from it.
 */
#include "QOX/Common/QOXPageHintDisplay.h"

#include "Core/File/KWFileUtils.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageCreator.h"
#include "Resource/ResourcesManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/text/Label.h"

#include <cmath>

namespace {

constexpr const char* kTag = "QOXPageHintDisplay";
// Fonts scale with the design resolution against this width: a design width of 960 gives 960 / 640
// = 1.5.
constexpr float kDesignWidth = 640.0f;
constexpr float kFontShare = 0.7f;

} // namespace

QOXPageHintDisplay::~QOXPageHintDisplay() = default;

bool QOXPageHintDisplay::init()
{
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255))) {
        return false;
    }
    _slideDuration = kSlideSeconds;
    _showDuration = kShowSeconds;
    return true;
}

void QOXPageHintDisplay::onEnter()
{
    engine::LayerColor::onEnter();
    setOpacity(255);
}

std::string QOXPageHintDisplay::hintFilePath(int pageId)
{
    return KWFileUtils::writablePathForApp() + kHintFolder + QOXPageCreator::getPageKey(pageId) + ".plist";
}

// The old strip is dealt with before the page is checked, so it goes even when no new one can be
// made. The pointer is dereferenced, so it must still point to a living strip.
QOXPageHintDisplay* QOXPageHintDisplay::showOnPage(engine::Node* page, int pageId, const std::string& defaultText,
                                                   QOXPageHintDisplay* previous)
{
    if (previous != nullptr) {
        // Stopping takes out the sliding labels, whose sequences call back into the old strip; the
        // still label it puts up leaves together with the strip.
        previous->stopAnimation();
        previous->removeFromParent();
    }
    QOXPageHintDisplay* hint = page != nullptr ? QOXPageHintDisplay::create() : nullptr;
    if (hint == nullptr) {
        return nullptr;
    }
    // Set before startAnimation, since createLabel and executeAnimation read the size when they
    // run.
    hint->setContentSize(engine::Size(page->getContentSize().width, kPageStripHeight));
    hint->setPosition(engine::Vec2(0.0f, QOXBaseScene::getFooterLayerRect().size.height));
    page->addChild(hint);
    hint->setupTextByPageId(pageId, defaultText);
    hint->startAnimation();
    return hint;
}

void QOXPageHintDisplay::setupTextByPageId(int pageId, const std::string& defaultText)
{
    setupTextByFile(hintFilePath(pageId), defaultText);
}

void QOXPageHintDisplay::setupTextByFile(const std::string& path, const std::string& defaultText)
{
    std::vector<std::string> texts;
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Dictionary* file = resources != nullptr ? resources->loadPlist(path) : nullptr;
    if (file != nullptr) {
        // A missing key and a value of another type both give null here and end at the default
        // text.
        if (auto* list = dynamic_cast<engine::Array*>(file->objectForKey(kTextsKey))) {
            for (engine::Ref* element : *list) {
                if (auto* text = dynamic_cast<engine::String*>(element)) {
                    texts.push_back(text->getCString());
                }
            }
        }
        // Only a file that was read but gave no string is logged here; a file that did not load
        // falls back without a warning from this method.
        if (texts.empty()) {
            engine::Log::warning(kTag, "no hint texts in " + path + "; the page's own text is shown");
        }
    }
    if (texts.empty()) {
        // From here the list holds at least one entry, even if the default text is itself empty.
        texts.push_back(defaultText);
    }
    setTextList(texts);
}

void QOXPageHintDisplay::setTextList(const std::vector<std::string>& texts)
{
    // A label already on its way keeps its old text; the new list is first used at the next step
    // of the cycle.
    _texts = texts;
    _showingIndex = 0;
}

void QOXPageHintDisplay::startAnimation()
{
    // The old label's sequence would go on calling executeAnimation beside the new one, and two
    // chains would then take texts from the same index.
    removeAllChildren();
    executeAnimation();
}

void QOXPageHintDisplay::stopAnimation()
{
    removeAllChildren();
    const std::string text = getTextShowNext();
    if (engine::Label* label = createLabel(text.c_str())) {
        addChild(label);
    }
}

std::string QOXPageHintDisplay::getTextShowNext()
{
    const int count = static_cast<int>(_texts.size());
    // An empty list is caught here too, as 0 >= 0, and returns before the modulo below could
    // divide by zero.
    if (_showingIndex < 0 || _showingIndex >= count) {
        _showingIndex = 0;
        if (count == 0) {
            return "";
        }
    }
    const std::string text = _texts[static_cast<std::size_t>(_showingIndex)];
    // With three texts, index 2 hands out the third and moves to (2 + 1) % 3 = 0.
    _showingIndex = (_showingIndex + 1) % count;
    return text;
}

engine::Label* QOXPageHintDisplay::createLabel(const char* text) const
{
    const engine::Size& size = getContentSize();
    const float scale = engine::Director::getInstance()->getDesignResolutionSize().width / kDesignWidth;
    // Rounded first and scaled after: a strip 30 high gives 30 * 0.7 = 21, which is 21 at a design
    // width of 640 and 31.5 at 960.
    const float fontSize = std::round(size.height * kFontShare) * scale;
    // A strip without height would ask for a font of size 0, which no label takes.
    engine::Label* label =
        engine::Label::createWithTTF(text != nullptr ? text : "", kFont, fontSize > 0.0f ? fontSize : 1.0f, size,
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    if (label == nullptr) {
        return nullptr;
    }
    label->setColor(engine::Color3B(255, 255, 255));
    label->setContentSize(size);
    // With the anchor in the lower left corner, the position below is that of the label's left
    // edge.
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2(kTextX, 0.0f));
    return label;
}

void QOXPageHintDisplay::executeAnimation()
{
    const std::string text = getTextShowNext();
    engine::Label* label = createLabel(text.c_str());
    if (label == nullptr) {
        return;
    }
    addChild(label);
    // The resting place is taken before the label is moved off the strip, as both the slide in and
    // the fallback need it.
    const engine::Vec2 rest = label->getPosition();
    const float width = getContentSize().width;
    // For a strip 640 wide the label starts at x = 768 and later leaves towards -768, fully
    // outside the strip at both ends.
    label->setPosition(engine::Vec2(width * kOffScreenWidths, rest.y));
    // The durations are read for each label, so a changed duration counts from the next text on.
    auto* slideIn = engine::EaseOut::create(engine::MoveTo::create(_slideDuration, rest), kEaseRate);
    auto* slideOut = engine::EaseOut::create(
        engine::MoveTo::create(_slideDuration, engine::Vec2(-kOffScreenWidths * width, rest.y)), kEaseRate);
    auto* stay = engine::DelayTime::create(_showDuration);
    // Placed between the stay and the slide out, so the next label comes in while this one leaves.
    // With the defaults a new text starts every 0.5 + 3 = 3.5 seconds.
    auto* next = engine::CallFunc::create([this] { executeAnimation(); });
    // Runs last and takes the label off the strip; without it each step would leave one more child
    // behind.
    auto* leave = engine::RemoveSelf::create();
    if (slideIn == nullptr || slideOut == nullptr || stay == nullptr || next == nullptr || leave == nullptr) {
        engine::Log::error(kTag, "the hint's slide could not be made; the text stands still");
        label->setPosition(rest);
        return;
    }
    if (engine::Sequence* cycle = engine::Sequence::create(slideIn, stay, next, slideOut, leave)) {
        label->runAction(cycle);
    }
}

std::string QOXPageHintDisplay::getShowingText() const
{
    const std::vector<engine::Node*>& children = getChildren();
    // Searched from the back because two labels are present while one leaves and the next comes
    // in, and the newer one was added last.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (auto* label = dynamic_cast<engine::Label*>(*it)) {
            return label->getString();
        }
    }
    return "";
}
