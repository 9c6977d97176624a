/*
 * Keeps one playback reply as a dictionary and reads single entries out of it on demand. setup()
 * has the converter fill it; before that, each getter answers with its own fallback.
 */
#include "Core/Preview/ManualPlay/DataSource.h"

#include "Core/Json/DataConverter.h"
#include "Core/Preview/ManualPlay/JsonConverter/PlayBack.h"

#include "engine/base/Array.h"
#include "engine/base/ValueObjects.h"

namespace CCCB::ManualPlay {

DataSource::~DataSource() = default;

bool DataSource::init()
{
    return true;
}

void DataSource::setSource(engine::Dictionary* source)
{
    _source = source;
}

void DataSource::setup(KWJSON* json)
{
    if (JsonConverter::PlayBack* converter = JsonConverter::PlayBack::create()) {
        setSource(converter->all(json));
    }
}

engine::Array* DataSource::getPlayingFilePaths() const
{
    return _source ? dynamic_cast<engine::Array*>(_source->objectForKey("paths")) : nullptr;
}

std::string DataSource::getURLOfExited() const
{
    return _source ? DataConverter::toString(_source->objectForKey("url_exited"), "") : std::string();
}

int DataSource::getBgmNo() const
{
    // An entry that is no Integer object, text for instance, gives the default number 2 just as a
    // missing one does.
    auto* number = _source ? dynamic_cast<engine::Integer*>(_source->objectForKey("bgm")) : nullptr;
    return number != nullptr ? number->getValue() : JsonConverter::PlayBack::kDefaultBgmNo;
}

} // namespace CCCB::ManualPlay
