#pragma once

#include "Core/Json/KWJSONConverter.h"

#include "engine/base/Ref.h"

class KWJSON;

namespace engine {
class Array;
class Dictionary;
} // namespace engine

namespace MoviePlayerJsonConverter {

// The movie reply as engine objects: "url_exited" as text (the marker "none" when the reply has
// none), "paths" as an array of texts and "dialogs" as one dictionary of "text", "btn_yes" and
// "btn_no" per dialog key (the marker for each text the reply leaves out).
class PlayBack : public KWJSONConverter {
public:
    ENGINE_CREATE_FUNC(PlayBack)

    // The three entries; an empty dictionary for no reply.
    engine::Dictionary* all(KWJSON* json);
    // The texts of the reply's "paths" (the marker for an element that is not text); empty when
    // the reply or its array is missing.
    engine::Array* paths(KWJSON* json);
    // One dialog item per member of the reply's "dialogs" object; empty when there is none.
    engine::Dictionary* dialogs(KWJSON* json);
    // "text", "btn_yes" and "btn_no" of one dialog; empty for null or a member that is no object.
    engine::Dictionary* dialogItem(KWJSON* item);
};

} // namespace MoviePlayerJsonConverter
