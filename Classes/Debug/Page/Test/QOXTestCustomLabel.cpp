#include "Debug/Page/Test/QOXTestCustomLabel.h"

#include "Core/Widget/CCBLabelTTFSharpShadow.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/TextAlignment.h"

#include <cstdint>

namespace {

struct Placement {
    const char* text;
    engine::TextHAlignment horizontal;
    engine::TextVAlignment vertical;
    float xShare;
    float yShare;
};

using H = engine::TextHAlignment;
using V = engine::TextVAlignment;

constexpr Placement kPlacements[] = {
    {"左上", H::LEFT, V::TOP, 0.25f, 0.75f},     {"左中", H::LEFT, V::CENTER, 0.25f, 0.5f},
    {"左下", H::LEFT, V::BOTTOM, 0.25f, 0.25f},  {"中上", H::CENTER, V::TOP, 0.5f, 0.75f},
    {"中中", H::CENTER, V::CENTER, 0.5f, 0.5f},  {"中下", H::CENTER, V::BOTTOM, 0.5f, 0.25f},
    {"右上", H::RIGHT, V::TOP, 0.75f, 0.75f},    {"右中", H::RIGHT, V::CENTER, 0.75f, 0.5f},
    {"右下", H::RIGHT, V::BOTTOM, 0.75f, 0.25f},
};

} // namespace

QOXTestCustomLabel::~QOXTestCustomLabel() = default;

bool QOXTestCustomLabel::init()
{
    return QOXPageLayer::init();
}

void QOXTestCustomLabel::onEnter()
{
    QOXPageLayer::onEnter();
    dispSharpShadowLabel();
}

void QOXTestCustomLabel::dispSharpShadowLabel()
{
    const engine::Size size = getContentSize();
    for (const Placement& placement : kPlacements) {
        CCBLabelTTFSharpShadow* label = CCBLabelTTFSharpShadow::create();
        if (label == nullptr) {
            continue;
        }
        label->setSystemFontSize(kFontSize);
        label->setDimensions(kBoxWidth, kBoxHeight);
        label->setString(placement.text);
        label->setHorizontalAlignment(placement.horizontal);
        label->setVerticalAlignment(placement.vertical);
        label->setPosition(engine::Vec2(placement.xShare * size.width, placement.yShare * size.height));
        if (engine::LayerColor* box = engine::LayerColor::create(
                engine::Color4B{255, 255, 255, static_cast<std::uint8_t>(kBoxAlpha)}, kBoxWidth, kBoxHeight)) {
            label->addChild(box, label->getLocalZOrder() - kBoxZOrderBelowLabel);
        }
        if (placement.horizontal == H::CENTER && placement.vertical == V::CENTER) {
            label->setOpacity(0);
            label->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(kPauseSeconds),
                engine::FadeOut::create(kFadeSeconds), engine::DelayTime::create(kPauseSeconds))));
        }
        addChild(label);
    }
}
