#pragma once

#include "engine/ui/RichElement.h"

#include <string>

namespace engine {

// A run of text in one face and size. The flags are the label effects the run's label gets and
// whether it is a link; widgets built on RichText may give the higher bits meanings of their own.
class RichElementText : public RichElement {
public:
    static constexpr unsigned ITALICS_FLAG = 1;
    static constexpr unsigned BOLD_FLAG = 2;
    static constexpr unsigned UNDERLINE_FLAG = 4;
    static constexpr unsigned STRIKETHROUGH_FLAG = 8;
    static constexpr unsigned URL_FLAG = 16;

    static RichElementText* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize, unsigned flags = 0,
                                   const std::string& url = "");
    RichElementText() : RichElement(Type::TEXT) {}

    bool init(int tag, const Color3B& color, std::uint8_t opacity, const std::string& text, const std::string& fontName,
              float fontSize, unsigned flags, const std::string& url);

    const std::string& getText() const { return _text; }
    const std::string& getFontName() const { return _fontName; }
    float getFontSize() const { return _fontSize; }
    unsigned getFlags() const { return _flags; }
    const std::string& getUrl() const { return _url; }

private:
    std::string _text;
    std::string _fontName;
    float _fontSize = 0.0f;
    unsigned _flags = 0;
    std::string _url;
};

} // namespace engine
