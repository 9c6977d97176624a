#pragma once

#include "Core/Widget/LabelUtils.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/text/FontDefinition.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

// Composes one line of differently coloured pieces inside a base label: each piece becomes a label
// of its own in the base's font, placed right of the pieces before it and added to the base. The
// base's own text is not changed.
class KWLabelDecorator : public engine::Ref {
public:
    // One coloured piece of the line.
    struct LabelElement {
        std::string text;
        engine::Color3B color = engine::Color3B::WHITE;
    };

    ENGINE_CREATE_FUNC(KWLabelDecorator)

    KWLabelDecorator() = default;
    bool init() { return true; }

    // T is the label kind of the pieces (the engine's label, or a decorated label such as
    // CCBLabelTTFSharpShadow) and must have a create(). Each piece gets the base's public font
    // settings, its own text and colour and the base's anchor point, and sits at y 0 and x = the
    // summed widths of the pieces before it. Nothing without a base or pieces.
    template <typename T> static void decorate(engine::Label* base, const std::vector<LabelElement>& pieces)
    {
        if (!base || pieces.empty()) {
            return;
        }
        const engine::FontDefinition font = LabelUtils::extractFontDefinitionByPublicParamOnly(base);
        float x = 0.0f;
        for (const LabelElement& piece : pieces) {
            T* label = T::create();
            if (!label) {
                return;
            }
            LabelUtils::applyFontDefinition(font, label);
            label->setString(piece.text);
            label->setColor(piece.color);
            label->setAnchorPoint(base->getAnchorPoint());
            label->setPosition(x, 0.0f);
            base->addChild(label);
            x += label->getContentSize().width;
        }
    }
};
