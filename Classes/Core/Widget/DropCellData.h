#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One row of a drop-down: an id, the text shown and the font to draw it with, either a TrueType
// file or a bitmap font (setting one clears the other). Used as a value: copies are independent
// objects with the same fields.
class DropCellData : public engine::Ref {
public:
    static constexpr const char* kDefaultTTFFilePath = "fonts/mplus-1c-bold.ttf";
    static constexpr float kDefaultFontSize = 26.0f;

    DropCellData() = default;
    DropCellData(const DropCellData& other);
    DropCellData& operator=(const DropCellData& other);
    ~DropCellData() override;

    virtual int64_t getDataID() const { return _dataId; }
    virtual void setDataID(int64_t dataId) { _dataId = dataId; }
    virtual const std::string& getText() const { return _text; }
    virtual void setText(const std::string& text) { _text = text; }
    virtual const std::string& getTTFFilePath() const { return _ttfFilePath; }
    virtual const std::string& getBMFilePath() const { return _bmFilePath; }
    // The size at a 640-point-wide design; the drawn size grows with the design width.
    virtual float getFontSize() const { return _fontSize; }

    // Each also empties the other font's path.
    void setTTFFilePath(const std::string& path);
    void setBMFilePath(const std::string& path);

private:
    int64_t _dataId = 0;
    std::string _text;
    std::string _ttfFilePath = kDefaultTTFFilePath;
    std::string _bmFilePath;
    float _fontSize = kDefaultFontSize;
};
