#pragma once

#include "engine/base/Color.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace engine {

// One piece of a rich text's content, laid out in the order the widget holds them: a run of text,
// an image, a node of the caller's or a line break. Each carries a tag of the caller's and the
// colour and opacity its node is given when the text is laid out.
class RichElement : public Ref {
public:
    enum class Type { TEXT = 0, IMAGE = 1, CUSTOM = 2, NEWLINE = 3 };

    bool init(int tag, const Color3B& color, std::uint8_t opacity);

    Type getType() const { return _type; }
    int getTag() const { return _tag; }
    const Color3B& getColor() const { return _color; }
    std::uint8_t getOpacity() const { return _opacity; }

protected:
    explicit RichElement(Type type) : _type(type) {}

private:
    Type _type;
    int _tag = 0;
    Color3B _color = Color3B::WHITE;
    std::uint8_t _opacity = 255;
};

} // namespace engine
