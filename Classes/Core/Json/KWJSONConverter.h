#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class KWJSON;

// Copies selected members of a JSON document into engine dictionaries and arrays as texts. An
// absent or null member is stored as the marker text ("none" unless the caller gives another
// default), which isDefault() recognises afterwards. Every operation does nothing when the
// document, the target or the key is missing.
class KWJSONConverter : public engine::Ref {
public:
    // The marker of a new converter.
    static constexpr const char* kDefaultMarker = "none";

    ENGINE_CREATE_FUNC(KWJSONConverter)

    virtual bool init();

    // Readers made for one call take over their caller's marker and decode flag, so that a whole
    // document is read with one marker.
    const std::string& getDefaultMarker() const { return _defaultMarker; }
    void setDefaultMarker(const std::string& marker) { _defaultMarker = marker; }
    bool isDecodeUnicode() const { return _decode; }
    void setDecodeUnicode(bool decode) { _decode = decode; }

    void setString(KWJSON* json, engine::Dictionary* dictionary, const char* key, const char* def, bool decode);
    void setString(KWJSON* json, engine::Dictionary* dictionary, const char* key);
    // The previous for each String of the keys.
    void setString(KWJSON* json, engine::Dictionary* dictionary, const engine::Array* keys);
    // Appends the text of every element of the document (see KWJSON::getStringObjectByIndex).
    void setString(KWJSON* json, engine::Array* out, const char* def, bool decode);
    void setString(KWJSON* json, engine::Array* out);

    // Stores an array of the list's element texts under the key.
    void setArray(KWJSON* list, engine::Dictionary* dictionary, const char* key);
    // For each String of the keys, setArray of the document's member of that name.
    void setArray(KWJSON* json, engine::Dictionary* dictionary, const engine::Array* keys);

    bool isDefault(const char* text) const;
    // True for a missing value and for anything that is not a String.
    bool isDefault(const engine::Ref* value) const;

    // Hands the object to KWLog's dump, which writes nothing in any build (a dump could hold
    // server data).
    void output(const engine::Ref* object, const char* title) const;

private:
    std::string _defaultMarker = kDefaultMarker;
    bool _decode = true;
};
