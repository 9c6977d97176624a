#include "Debug/TestLayerLayer.h"

#include "Debug/Menu/MenuHeader.h"
#include "Debug/TestSceneLayer.h"

#include "engine/director/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/Label.h"

TestLayerLayer::~TestLayerLayer() = default;

bool TestLayerLayer::init()
{
    return KWLayer::init();
}

void TestLayerLayer::setup(int number, const engine::Size& size)
{
    _number = number;
    setContentSize(size);
    setTag(number);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(engine::Vec2((visible.width - size.width) / 2.0f, (visible.height - size.height) / 2.0f));
    if (engine::LayerColor* colour =
            engine::LayerColor::create(TestSceneLayer::randomColor(), size.width, size.height)) {
        addChild(colour);
    }
    if (engine::Label* label = engine::Label::createWithSystemFont(std::to_string(number), kFont,
                                                                   Debug::MenuHeader::scaledFontSize(kFontSize))) {
        label->setColor(engine::Color3B::BLACK);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
        addChild(label);
    }
}
