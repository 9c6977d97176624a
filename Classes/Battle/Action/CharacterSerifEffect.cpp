#include "Battle/Action/CharacterSerifEffect.h"

#include "Battle/Action/CutinSupport.h"
#include "Battle/Stage/BattleCharacterLayer.h"
#include "Core/Json/DataConverter.h"
#include "Core/Widget/KWLabel.h"
#include "Core/Widget/LabelUtils.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"

#include <algorithm>

namespace {

constexpr const char* kFont = "fonts/gsan-serif2.fnt";
constexpr float kFadeTime = 0.5f;
constexpr float kPopTime = 0.2f;
constexpr float kBalloonPadding = 40.0f;
constexpr float kBalloonHeight = 40.0f;

} // namespace

CharacterSerifEffect::~CharacterSerifEffect() = default;

void CharacterSerifEffect::setup(engine::Dictionary* data)
{
    _id = 8;
    _filepath = "fukidasi_1.png";
    _waitFinish = false;
    BattleLayerEffect::setup(data);

    const int executor = data ? DataConverter::toInt(data->objectForKey("executor_number"), 0) : 0;
    _enemy = CutinSupport::isEnemyNumber(executor);
    BattleCharacterLayer* view = getCharacterLayer(static_cast<unsigned int>(std::max(0, executor)));
    const engine::Vec2 at = view != nullptr ? view->getPosition() : engine::Vec2(0.0f, 0.0f);
    setPosition(at + engine::Vec2(25.0f, 50.0f));
    engine::Vec2 containerAnchor(0.0f, 0.0f);
    float balloonScaleX = 1.0f;
    if (_enemy) {
        _filepath = "fukidasi_2.png";
        setPositionX(at.x - 25.0f);
        containerAnchor = engine::Vec2(1.0f, 0.0f);
        balloonScaleX = -1.0f;
    }

    const std::string text = data ? DataConverter::toString(data->objectForKey("serif_character"), "") : "";
    engine::Label* label = KWLabel::createWithBMFont(text.c_str(), kFont, LabelUtils::frameFontSize(16.0f));
    _label = label != nullptr ? label : engine::Label::create();
    _label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    const engine::Size size(_label->getBoundingBox().size.width + kBalloonPadding, kBalloonHeight);
    engine::Scale9Sprite* balloon = engine::Scale9Sprite::create(CutinSupport::battleImage(_filepath));
    // A missing picture leaves an empty balloon of the same size, so the text still shows.
    _balloon = balloon != nullptr ? balloon : engine::Scale9Sprite::create();
    _balloon->setCapInsets(engine::Rect(16.0f, 20.0f, 8.0f, 1.0f));
    _balloon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _balloon->setPreferredSize(size);
    _balloon->setScaleX(balloonScaleX);

    if (_container) {
        _container->removeFromParent();
    }
    _container = engine::Layer::create();
    _container->ignoreAnchorPointForPosition(false);
    _container->setAnchorPoint(containerAnchor);
    _container->setContentSize(size);
    _container->setPosition(0.0f, 0.0f);
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    _balloon->setPosition(centre);
    _label->setPosition(centre + engine::Vec2(0.0f, 6.0f));
    _container->addChild(_balloon.get());
    _container->addChild(_label.get());
    addChild(_container.get());
}

void CharacterSerifEffect::play(engine::Node* node)
{
    if (_container) {
        const float d = _duration;
        const float hold = std::max(0.0f, d - kFadeTime);
        _label->runAction(
            engine::Sequence::create(engine::DelayTime::create(hold), engine::FadeOut::create(kFadeTime)));
        _balloon->runAction(
            engine::Sequence::create(engine::DelayTime::create(hold), engine::FadeOut::create(kFadeTime)));
        _container->setScale(0.1f);
        const engine::Vec2 drift(_enemy ? -10.0f : 10.0f, 10.0f);
        _container->runAction(engine::Sequence::create(engine::ScaleTo::create(kPopTime, 1.0f),
                                                       engine::MoveBy::create(std::max(0.0f, d - kPopTime), drift),
                                                       engine::RemoveSelf::create()));
    }
    BattleLayerEffect::play(node);
}
