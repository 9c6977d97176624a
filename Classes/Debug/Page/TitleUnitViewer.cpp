/*
 * Lays out the pictures of the resource-update screen in rows on one node and wraps that node in a
 * vertical scroll view. The first onEnter runs createScrollContents and passes its result to
 * createScroll; a null from either leaves the page without a scroll view. Each picture writes its
 * own scale label when it enters the stage, by which time the layout has already set its scale.
 */
#include "Debug/Page/TitleUnitViewer.h"

#include "Resource/Update/UpdateTaskProgressItemSource.h"

#include "engine/base/Color.h"
#include "engine/platform/Log.h"
#include "engine/scene/DrawNode.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace Debug {

namespace {

constexpr const char* kTag = "Debug::TitleUnitViewer";
// Six steps for five pictures leave one free step at the right: on a page 600 wide the pictures
// stand at 100, 200, 300, 400 and 500.
constexpr float kColumns = 6.0f;

} // namespace

// ---- Image --------------------------------------------------------------------------------------

TitleUnitViewer::Image* TitleUnitViewer::Image::create(const std::string& file)
{
    return engine::finishCreate(new (std::nothrow) Image(), [&](Image* image) { return image->initWithFile(file); });
}

void TitleUnitViewer::Image::onEnter()
{
    engine::Sprite::onEnter();
    if (_labelMade) {
        return;
    }
    // Set before the label is made, so entering again adds no second label and a failed one is not
    // tried again.
    _labelMade = true;
    char text[32];
    std::snprintf(text, sizeof text, "x %.2f", static_cast<double>(getScale()));
    engine::Label* label = engine::Label::createWithSystemFont(text, kLabelFont, kLabelSize);
    if (label == nullptr) {
        return;
    }
    // In the picture's own space: the middle of its top edge.
    const engine::Size size = getContentSize();
    // As a child of the picture the label shares its scale: at scale 0.5 it appears at half of
    // kLabelSize.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    label->setPosition(engine::Vec2(size.width / 2.0f, size.height));
    addChild(label);
}

// ---- the page -----------------------------------------------------------------------------------

TitleUnitViewer::~TitleUnitViewer() = default;

bool TitleUnitViewer::init()
{
    return QOXPageLayer::init();
}

void TitleUnitViewer::onEnter()
{
    QOXPageLayer::onEnter();
    // Entering again (a page pushed over this one and taken away) keeps the one scroll view.
    if (_built) {
        return;
    }
    _built = true;
    if (engine::ScrollView* scroll = createScroll(getContentSize(), createScrollContents())) {
        addChild(scroll);
    }
}

engine::Node* TitleUnitViewer::createScrollContents()
{
    engine::Node* contents = engine::Node::create();
    if (contents == nullptr) {
        return nullptr;
    }
    engine::DrawNode* lines = engine::DrawNode::create();
    if (lines != nullptr) {
        contents->addChild(lines);
    }
    const float width = getContentSize().width;
    const float step = width / kColumns;
    const std::vector<Resource::UpdateTaskProgressItemSource::Config> configs =
        Resource::UpdateTaskProgressItemSource::createConfigList();

    float rowBase = kFirstRowBase;
    float x = 0.0f;
    float rowHeight = 0.0f;
    int k = 0;
    for (const Resource::UpdateTaskProgressItemSource::Config& config : configs) {
        ++k;
        // True for pictures 1, 6, 11 and so on, the first of each row.
        if (k % kPerRow == 1 && lines != nullptr) {
            lines->drawSegment(engine::Vec2(0.0f, rowBase), engine::Vec2(width, rowBase), kLineWidth / 2.0f,
                               engine::Color4F(0.0f, 1.0f, 0.0f, 1.0f));
        }
        // The step is taken even for a picture that then fails to load, so its column stays empty
        // and the others keep their places.
        x += step;
        if (Image* image = Image::create(config.imagePath)) {
            image->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
            image->setScale(config.scaleX, config.scaleY);
            // offsetY counts in the picture's own units and is scaled with it: with scaleY 0.5 and
            // offsetY 40 the picture rises 20. offsetX is added as it is.
            image->setPosition(engine::Vec2(x + config.offsetX, rowBase + config.scaleY * config.offsetY));
            contents->addChild(image);
            // The bounding box includes the scale set above, so the tallest picture as shown
            // decides the row.
            rowHeight = std::max(rowHeight, image->getBoundingBox().size.height);
        } else {
            engine::Log::writef(engine::LogLevel::Warning, kTag, "picture %d (\"%s\") did not load", config.number,
                                config.imagePath.c_str());
        }
        if (k % kPerRow == 0) {
            // Rows grow upwards: after a first row 180 high the next base is 100 + 180 + 50 = 330.
            rowBase += rowHeight + kRowGap;
            x = 0.0f;
            rowHeight = 0.0f;
        }
    }
    contents->setContentSize(engine::Size(width, rowBase + kBottomMargin));
    contents->setPosition(engine::Vec2(0.0f, 0.0f));
    return contents;
}

engine::ScrollView* TitleUnitViewer::createScroll(const engine::Size& size, engine::Node* contents)
{
    if (contents == nullptr) {
        return nullptr;
    }
    engine::ScrollView* scroll = engine::ScrollView::create(size, contents);
    if (scroll == nullptr) {
        engine::Log::warning(kTag, "no scroll view; the pictures are not shown");
        return nullptr;
    }
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    return scroll;
}

} // namespace Debug
