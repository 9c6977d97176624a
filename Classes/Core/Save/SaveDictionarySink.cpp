/*
 * Builds a tree of engine containers from a stream of keyed values. put() adds each object to the
 * innermost open container, or to the root when none is open; the open calls push the container
 * they make, and close() pops it.
 */
#include "Core/Save/SaveDictionarySink.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

SaveDictionarySink::SaveDictionarySink() : _root(engine::Dictionary::create())
{
}

SaveDictionarySink::SaveDictionarySink(engine::Dictionary* root) : _root(root)
{
}

void SaveDictionarySink::put(std::string_view key, engine::Ref* object)
{
    if (_open.empty()) {
        _root->setObject(object, key);
    } else if (_open.back().dictionary != nullptr) {
        _open.back().dictionary->setObject(object, key);
    } else {
        _open.back().array->addObject(object);
    }
}

void SaveDictionarySink::text(std::string_view key, std::string_view text)
{
    put(key, engine::String::create(text));
}

void SaveDictionarySink::openDictionary(std::string_view key)
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    // Added to its parent before it is pushed; in the other order put() would add the container to
    // itself.
    put(key, dictionary);
    _open.push_back({dictionary, nullptr});
}

void SaveDictionarySink::openArray(std::string_view key)
{
    engine::Array* array = engine::Array::create();
    put(key, array);
    _open.push_back({nullptr, array});
}

void SaveDictionarySink::close()
{
    if (!_open.empty()) {
        _open.pop_back();
    }
}
