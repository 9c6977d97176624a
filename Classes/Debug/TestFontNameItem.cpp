#include "Debug/TestFontNameItem.h"

#include "engine/director/Director.h"
#include "engine/text/Label.h"

TestFontNameItem::~TestFontNameItem() = default;

TestFontNameItem* TestFontNameItem::createWithSize(const engine::Rect& rect)
{
    TestFontNameItem* item = create();
    if (item == nullptr) {
        return nullptr;
    }
    item->setContentSize(rect.size);
    item->ignoreAnchorPointForPosition(false);
    item->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    item->setPosition(rect.origin);
    return item;
}

bool TestFontNameItem::init()
{
    return engine::Layer::init();
}

void TestFontNameItem::onEnter()
{
    engine::Layer::onEnter();
    // A row scrolled off and back, or re-entered with its scene, keeps the two labels it has.
    if (_labelsMade) {
        return;
    }
    _labelsMade = true;
    const float size = kFontSize * engine::Director::getInstance()->getDesignResolutionSize().width / 640.0f;
    if (engine::Label* name = engine::Label::createWithSystemFont(_fontName, _fontName, size)) {
        name->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        name->setPosition(engine::Vec2(0.0f, 50.0f));
        addChild(name);
    }
    if (engine::Label* sample = engine::Label::createWithSystemFont(kSampleText, _fontName, size)) {
        sample->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sample->setPosition(engine::Vec2(320.0f, 0.0f));
        addChild(sample);
    }
}
