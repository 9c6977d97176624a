#pragma once

#include "Core/Json/KWJSONConverter.h"

// The converters of the home page's server documents.
namespace MyPageJsonConverter {

// The banners' converter: the plain converter with its "none" marker, which tells the banner list
// a caption the server left out.
class Banner : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(Banner)
};

} // namespace MyPageJsonConverter
