/*
 * Turns the reply to a movie request into one engine dictionary and looks single values up in it.
 * Until setup or setSource has stored a dictionary, the getters give null or an empty text.
 */
#include "MoviePlayer/QOXMoviePlayerDataSource.h"

#include "Core/Json/DataConverter.h"
#include "MoviePlayer/MoviePlayerJsonConverter/PlayBack.h"

#include "engine/base/Array.h"

QOXMoviePlayerDataSource::~QOXMoviePlayerDataSource() = default;

bool QOXMoviePlayerDataSource::init()
{
    return true;
}

void QOXMoviePlayerDataSource::setup(KWJSON* json)
{
    // If no converter can be made, the earlier source stays.
    if (MoviePlayerJsonConverter::PlayBack* converter = MoviePlayerJsonConverter::PlayBack::create()) {
        setSource(converter->all(json));
    }
}

void QOXMoviePlayerDataSource::setSource(engine::Dictionary* source)
{
    _source = source;
}

engine::Array* QOXMoviePlayerDataSource::getFilePaths() const
{
    // The cast turns a "paths" value of another type into null, so callers have one case to check.
    return _source ? dynamic_cast<engine::Array*>(_source->objectForKey("paths")) : nullptr;
}

std::string QOXMoviePlayerDataSource::getURLOfExited() const
{
    return _source ? DataConverter::toString(_source->objectForKey("url_exited"), "") : std::string();
}

engine::Dictionary* QOXMoviePlayerDataSource::getDialogItem(const std::string& key) const
{
    auto* dialogs = _source ? dynamic_cast<engine::Dictionary*>(_source->objectForKey("dialogs")) : nullptr;
    return dialogs != nullptr ? dynamic_cast<engine::Dictionary*>(dialogs->objectForKey(key)) : nullptr;
}
