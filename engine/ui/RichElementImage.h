#pragma once

#include "engine/ui/RichElement.h"

#include <string>

namespace engine {

// A picture by file name. A width or height of -1 (any negative value) keeps the picture's own
// size on that axis; another value scales it to that many points.
class RichElementImage : public RichElement {
public:
    static constexpr int NATURAL_SIZE = -1;

    static RichElementImage* create(int tag, const Color3B& color, std::uint8_t opacity, const std::string& filePath);
    RichElementImage() : RichElement(Type::IMAGE) {}

    bool init(int tag, const Color3B& color, std::uint8_t opacity, const std::string& filePath);

    const std::string& getFilePath() const { return _filePath; }
    void setWidth(int width) { _width = width; }
    int getWidth() const { return _width; }
    void setHeight(int height) { _height = height; }
    int getHeight() const { return _height; }

private:
    std::string _filePath;
    int _width = NATURAL_SIZE;
    int _height = NATURAL_SIZE;
};

} // namespace engine
