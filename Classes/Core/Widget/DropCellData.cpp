#include "Core/Widget/DropCellData.h"

// The reference count is the object's own, so a copy starts with its own single reference.
DropCellData::DropCellData(const DropCellData& other)
    : engine::Ref(), _dataId(other._dataId), _text(other._text), _ttfFilePath(other._ttfFilePath),
      _bmFilePath(other._bmFilePath), _fontSize(other._fontSize)
{
}

DropCellData& DropCellData::operator=(const DropCellData& other)
{
    _dataId = other._dataId;
    _text = other._text;
    _ttfFilePath = other._ttfFilePath;
    _bmFilePath = other._bmFilePath;
    _fontSize = other._fontSize;
    return *this;
}

DropCellData::~DropCellData() = default;

void DropCellData::setTTFFilePath(const std::string& path)
{
    _ttfFilePath = path;
    _bmFilePath.clear();
}

void DropCellData::setBMFilePath(const std::string& path)
{
    _bmFilePath = path;
    _ttfFilePath.clear();
}
