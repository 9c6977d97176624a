#include "Core/Widget/SpectrumGenerator.h"

#include "engine/scene/RenderTexture.h"

#include <cmath>
#include <new>

SpectrumGenerator* SpectrumGenerator::createWithUpdateInterval(int interval)
{
    return engine::finishCreate(new (std::nothrow) SpectrumGenerator(), [&](SpectrumGenerator* generator) {
        return generator->initWithUpdateInterval(interval);
    });
}

bool SpectrumGenerator::initWithUpdateInterval(int interval)
{
    _elapsedFlameCount = 0;
    _updateInterval = interval < 1 ? 1 : interval;
    return true;
}

engine::Sprite* SpectrumGenerator::updateAndCreateSpectrum(engine::Node* node)
{
    int count = _elapsedFlameCount;
    engine::Sprite* spectrum = nullptr;
    if (count >= _updateInterval) {
        spectrum = createSpectrum(node);
        count %= _updateInterval;
    }
    _elapsedFlameCount = count + 1;
    return spectrum;
}

engine::Sprite* SpectrumGenerator::createSpectrum(engine::Node* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // Made before the node is touched: a node of no size gets no picture (the render texture logs
    // why) and keeps its settings.
    const engine::Size& size = node->getContentSize();
    engine::RenderTexture* texture = engine::RenderTexture::create(static_cast<int>(std::ceil(size.width)),
                                                                   static_cast<int>(std::ceil(size.height)));
    if (texture == nullptr) {
        return nullptr;
    }
    const engine::Vec2 position = node->getPosition();
    const engine::Vec2 anchor = node->getAnchorPoint();
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    const bool ignoreAnchor = node->isIgnoreAnchorPointForPosition();

    // Drawn from the picture's corner at its own size, so the picture holds the whole node.
    node->setPosition(engine::Vec2::ZERO);
    node->setAnchorPoint(engine::Vec2::ZERO);
    node->setScale(1.0f);
    texture->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    node->visit(texture->getRenderer(), engine::AffineTransform::IDENTITY);
    texture->end();

    node->setPosition(position);
    node->setAnchorPoint(anchor);
    node->setScale(scaleX, scaleY);
    node->ignoreAnchorPointForPosition(ignoreAnchor);

    engine::Sprite* spectrum = engine::Sprite::createWithTexture(texture->getSprite()->getTexture());
    if (spectrum == nullptr) {
        return nullptr;
    }
    spectrum->setScale(scaleX, scaleY);
    // What is drawn into a texture lies upside down in it.
    spectrum->setFlippedY(true);
    return spectrum;
}
