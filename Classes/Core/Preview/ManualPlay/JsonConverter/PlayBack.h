#pragma once

#include "Core/Json/KWJSONConverter.h"

#include "engine/base/Ref.h"

class KWJSON;

namespace engine {
class Array;
class Dictionary;
} // namespace engine

namespace CCCB::ManualPlay::JsonConverter {

// The playback reply as engine objects: "url_exited" as text (the marker "none" when the reply
// has none), "paths" as an array of texts and "bgm" as an integer (2 when the reply has none).
class PlayBack : public KWJSONConverter {
public:
    static constexpr int kDefaultBgmNo = 2;

    ENGINE_CREATE_FUNC(PlayBack)

    // The three entries; an empty dictionary for no reply.
    engine::Dictionary* all(KWJSON* json);
    // The elements as texts (the marker for one that is not text); empty for no list.
    engine::Array* paths(KWJSON* list);
};

} // namespace CCCB::ManualPlay::JsonConverter
