#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/json/JsonNode.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Array;
class Bool;
class Dictionary;
class Float;
class Integer;
class String;
} // namespace engine

// A JSON document over the engine's JSON tree, with typed getters that never fail (a missing
// member gives the caller's default, a mistyped one a lenient conversion), conversion into engine
// containers and a compact writer for engine objects. Main thread only.
//
// Ownership: every KWJSON, root or view, holds a shared reference to the whole tree it looks at,
// so a view taken from a root stays valid after that root is cleared, re-parsed or released. The
// base JSON flag only says whether clear() lets go of the tree (roots) or keeps it (views).
class KWJSON : public engine::Ref {
public:
    // A node of a parsed tree that also keeps the tree's root alive (an aliasing shared_ptr).
    using Node = std::shared_ptr<const engine::JsonNode>;

    // A root for the parsed text; nullptr when the text does not parse. The C-string forms end
    // the text at its first NUL; callers holding a length pass it, so that a NUL inside the text
    // is refused as the file and data paths refuse it, instead of hiding what follows it.
    static KWJSON* createWithJSONString(const char* text);
    static KWJSON* createWithJSONString(const char* text, std::size_t length);
    // A root for the file's text, read through the search paths; nullptr for a null path, a
    // missing file or text that does not parse.
    static KWJSON* createWithDataFromFile(const char* path);
    // An empty root: every getter answers its default.
    static KWJSON* create();
    // A view of the node; nullptr for a null node.
    static KWJSON* createWithJSON(Node node);
    // A view of the other document's node; nullptr when there is no other document or no node.
    static KWJSON* createWithJSON(KWJSON* other);

    // Prefer the create functions, which initialise and autorelease.
    KWJSON() = default;

    virtual bool initWithDataFromFile(const char* path);
    virtual bool initWithJSONString(const char* text);
    bool initWithJSONString(const char* text, std::size_t length);
    virtual bool initWithJSON(Node node);
    virtual bool init();
    // A root forgets its tree; a view keeps its node.
    virtual void clear();
    virtual bool getBaseJsonFlg() const;
    virtual void setBaseJsonFlg(bool base);

    // clear(), then keeps the tree of the text (none when it does not parse).
    void parse(const char* text);
    void parse(const char* text, std::size_t length);
    // Reads the file through the search paths and parses it; nothing for a null path.
    void parseFromFile(const char* path);

    const Node& getJsonData() const { return _json; }

    std::string getStringByKey(const char* key, const char* def) const;
    engine::String* getStringObjectByKey(const char* key, const char* def, bool decode) const;
    int getIntegerByKey(const char* key, int def) const;
    float getFloatByKey(const char* key, float def) const;
    bool getBoolByKey(const char* key, bool def) const;
    engine::Integer* getIntegerObjectByKey(const char* key, int def) const;
    engine::Float* getFloatObjectByKey(const char* key, float def) const;
    engine::Bool* getBoolObjectByKey(const char* key, bool def) const;
    // A view of the member when it is an array or an object; nullptr otherwise.
    KWJSON* getArrayByKey(const char* key) const;

    int getDataSize() const;
    // The index-th child of the node; null for a null node or an index outside the children.
    static Node getJsonDataByIndex(const Node& node, int index);
    KWJSON* getJSONByIndex(int index) const;
    int getIntegerByIndex(int index, int def) const;
    engine::String* getKeyNameByIndex(int index) const;
    engine::String* getStringObjectByIndex(int index, const char* def, bool decode) const;
    engine::String* getStringObjectByIndex(int index) const;

    engine::Array* getAllKeys() const;
    void getAllKeys(std::vector<std::string>& out) const;

    engine::Dictionary* convertStringDictionary(const char* def, bool decode) const;
    static engine::Dictionary* convertStringDictionary(KWJSON* json, const char* def, bool decode);
    static engine::ValueMap convertStringMap(KWJSON* json, std::string def, bool decode);

    static engine::Ref* JSONObjectWithString(const char* text);
    static engine::Ref* JSONObjectWithString(const char* text, std::size_t length);
    // The whole string, NUL bytes included.
    static engine::Ref* JSONObjectWithString(const std::string& text);
    static engine::Ref* dictionaryWithJson(const engine::JsonNode* node);
    static engine::Ref* parseValue(const engine::JsonNode* node);
    static engine::Array* parseArray(const engine::JsonNode* node);
    static engine::Dictionary* parseObject(const engine::JsonNode* node);

    // Compact JSON of an engine object. Texts and keys are escaped, so the output is valid JSON
    // whatever they hold; objects of other kinds, a missing object and a number that is infinite
    // or not a number (JSON has no form for them) are written as null.
    static std::string convertObjectToString(const engine::Ref* object);
    static std::string outputObject(const engine::Ref* object, const std::string& key);
    static std::string outputArray(const engine::Array* array);
    static std::string outputDictionary(const engine::Dictionary* dictionary);

    // Replaces every \uXXXX escape of the input by its UTF-8 bytes (surrogate pairs combined).
    // False, with the output untouched, for a malformed escape or an unpaired surrogate.
    static bool decode_unicode_escape_to_utf8(const std::string& in, std::string& out);

    // Parse the text and hand the result to KWLog's dumps, which write nothing (a dump could hold
    // server data), so in every build these only run the parser and the converter.
    static void testDictionary(std::string text);
    static void testArray(std::string text);

private:
    // The member named `key` (ASCII case ignored), or nullptr.
    const engine::JsonNode* member(const char* key) const;
    const engine::JsonNode* member(std::string_view key) const;
    // A view of the node when it is an array or an object; nullptr otherwise.
    KWJSON* viewOf(const engine::JsonNode* item) const;
    const engine::JsonNode* childAt(int index) const;
    // Every change of the tree goes through here, so the child cursor never outlives its tree.
    void setTree(Node tree);

    Node _json;
    bool _baseJson = false;
    // The child childAt() found last, where the next look-up by a larger index starts walking.
    mutable int _cursorIndex = 0;
    mutable const engine::JsonNode* _cursorNode = nullptr;
};
