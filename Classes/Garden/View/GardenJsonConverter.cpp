/*
 * Copies a garden's JSON, member by member, into nested engine dictionaries and arrays.
 * Garden::all is the entry point: it makes one reader per member and stores each answer under that
 * member's key. Lists run through one shared helper that turns element i into entry i, which later
 * lets units be paired with their balloon texts by position. Objects and units share the handling
 * of the optional card.
 */
#include "Garden/View/GardenJsonConverter.h"

#include "Core/Json/KWJSON.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <initializer_list>

namespace GardenJsonConverter {

namespace {

// A reader made for one call, reading with the caller's marker and decode flag.
template <class Reader>
Reader* readerLike(const KWJSONConverter& caller)
{
    // Marker and flag belong to each reader object, so a new reader has to be given the caller's
    // before it reads, or its missing texts would carry another marker than the rest of the
    // garden.
    Reader* reader = Reader::create();
    reader->setDefaultMarker(caller.getDefaultMarker());
    reader->setDecodeUnicode(caller.isDecodeUnicode());
    return reader;
}

void setStrings(KWJSONConverter& reader, KWJSON* json, engine::Dictionary* out,
                std::initializer_list<const char*> keys)
{
    // Each text is stored under the same key it is read from, so a key's spelling in the document
    // is also its spelling in the dictionary.
    for (const char* key : keys) {
        reader.setString(json, out, key);
    }
}

// The owned-unit record the server attaches to a unit or still object, kept only when the element
// has one: its absence is what tells a unit that cannot open the detail card.
void setCard(KWJSON* item, engine::Dictionary* out)
{
    if (KWJSON* card = item->getArrayByKey(Key::kCard)) {
        // The card is converted as a whole by KWJSON; the reader's own marker and decode flag are
        // not passed on to it.
        out->setObject(KWJSON::convertStringDictionary(card, "", true), Key::kCard);
    }
}

// One entry per element of the list, in order (an element that is not what the reader expects
// still takes its place, so that positions keep pairing with other lists); empty for null.
template <class ReadElement>
engine::Array* eachElement(KWJSON* list, ReadElement read)
{
    engine::Array* out = engine::Array::create();
    if (!list) {
        return out;
    }
    const int size = list->getDataSize();
    for (int index = 0; index < size; ++index) {
        // The callback runs for every index, even when the element reads as null; skipping one
        // would shift the later entries. With three elements and a null second one, the third
        // still lands at index 2.
        out->addObject(read(list->getJSONByIndex(index)));
    }
    return out;
}

} // namespace

engine::Dictionary* Garden::all(KWJSON* garden)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!garden) {
        return out;
    }
    // Once there is a document, all seven keys are set, because each reader answers a missing
    // member with an empty container. Only a null document gives a dictionary without them.
    out->setObject(readerLike<View>(*this)->all(garden->getArrayByKey(Key::kView)), Key::kView);
    out->setObject(readerLike<Object>(*this)->objects(garden->getArrayByKey(Key::kObject)), Key::kObject);
    out->setObject(readerLike<Unit>(*this)->units(garden->getArrayByKey(Key::kUnit)), Key::kUnit);
    out->setObject(readerLike<OuterFrame>(*this)->frames(garden->getArrayByKey(Key::kOuterFrame)), Key::kOuterFrame);
    out->setObject(readerLike<Serif>(*this)->serifs(garden->getArrayByKey(Key::kSerif)), Key::kSerif);
    out->setObject(readerLike<Config>(*this)->all(garden->getArrayByKey(Key::kConfig)), Key::kConfig);
    out->setObject(readerLike<Debug>(*this)->all(garden->getArrayByKey(Key::kDebug)), Key::kDebug);
    return out;
}

engine::Dictionary* View::all(KWJSON* view)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!view) {
        return out;
    }
    setStrings(*this, view, out, {Key::kSky, Key::kGround, Key::kFore});
    for (const char* key : {Key::kEffectBg, Key::kEffectFore}) {
        // Unlike the texts above, an absent list leaves its key out. GardenForeLayer depends on
        // the difference: no list keeps the running effects, an empty list removes them.
        if (KWJSON* list = view->getArrayByKey(key)) {
            engine::Array* paths = engine::Array::create();
            setString(list, paths);
            out->setObject(paths, key);
        }
    }
    return out;
}

engine::Array* Object::objects(KWJSON* list)
{
    return eachElement(list, [this](KWJSON* item) { return object(item); });
}

engine::Dictionary* Object::object(KWJSON* item)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!item) {
        return out;
    }
    // Positions and scale stay texts here; turning them into numbers is left to whoever reads the
    // dictionary.
    setStrings(*this, item, out, {Key::kId, Key::kType, Key::kX, Key::kY, Key::kScale, Key::kPath});
    setCard(item, out);
    return out;
}

engine::Dictionary* Unit::units(KWJSON* unit)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!unit) {
        return out;
    }
    // "guest" is used on two levels: here it names the list of guest units, while inside a single
    // unit it is one of the texts read by partyItem.
    out->setObject(party(unit->getArrayByKey(Key::kParty)), Key::kParty);
    out->setObject(guests(unit->getArrayByKey(Key::kGuest)), Key::kGuest);
    return out;
}

engine::Array* Unit::party(KWJSON* list)
{
    return eachElement(list, [this](KWJSON* item) { return partyItem(item); });
}

engine::Array* Unit::guests(KWJSON* list)
{
    // Guests have the same shape as party units, so a change to partyItem changes both lists.
    return party(list);
}

engine::Dictionary* Unit::partyItem(KWJSON* item)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!item) {
        return out;
    }
    setStrings(*this, item, out, {Key::kId, Key::kX, Key::kY, Key::kScale, Key::kGuest});
    setCard(item, out);
    return out;
}

engine::Array* OuterFrame::frames(KWJSON* list)
{
    return eachElement(list, [this](KWJSON* item) { return frame(item); });
}

engine::Dictionary* OuterFrame::frame(KWJSON* item)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!item) {
        return out;
    }
    setStrings(*this, item, out, {Key::kX, Key::kY, Key::kW, Key::kH});
    return out;
}

engine::Dictionary* Serif::serifs(KWJSON* serif)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!serif) {
        return out;
    }
    // The parameter hides the method of the same name, so the call needs "this->".
    out->setObject(this->serif(serif->getArrayByKey(Key::kParty)), Key::kParty);
    out->setObject(this->serif(serif->getArrayByKey(Key::kGuest)), Key::kGuest);
    return out;
}

engine::Array* Serif::serif(KWJSON* list)
{
    // The result is an array of arrays: two texts in element 0 and one in element 1 give entries
    // of length 2 and 1. The inner array is what GardenLayer hands to the unit at the same index.
    return eachElement(list, [this](KWJSON* item) {
        engine::Array* texts = engine::Array::create();
        setString(item, texts);
        return texts;
    });
}

engine::Dictionary* Config::all(KWJSON* config)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!config) {
        return out;
    }
    setString(config, out, Key::kGathering);
    // "flick" is set even when the document has none; it is then an empty dictionary, so readers
    // have to check for "list" inside it rather than for "flick" itself.
    out->setObject(flick(config->getArrayByKey(Key::kFlick)), Key::kFlick);
    return out;
}

engine::Dictionary* Config::flick(KWJSON* flick)
{
    engine::Dictionary* out = engine::Dictionary::create();
    // The list decides whether there is any flick data: without it the method returns early, and
    // "ef_flg" is left out even if the document has it.
    KWJSON* list = flick ? flick->getArrayByKey(Key::kList) : nullptr;
    if (!list) {
        return out;
    }
    out->setObject(flickList(list), Key::kList);
    // The flag sits beside the list, so it is read from "flick" and not from the list.
    setString(flick, out, Key::kEfFlg);
    return out;
}

engine::Array* Config::flickList(KWJSON* list)
{
    return eachElement(list, [this](KWJSON* item) {
        engine::Dictionary* entry = engine::Dictionary::create();
        setStrings(*this, item, entry, {Key::kType, Key::kAction});
        return entry;
    });
}

engine::Dictionary* Debug::all(KWJSON* debug)
{
    engine::Dictionary* out = engine::Dictionary::create();
    if (!debug) {
        return out;
    }
    // Both flags are carried as texts, not as booleans, and are not interpreted here.
    setStrings(*this, debug, out, {Key::kVisibleTouch, Key::kVisibleCollision});
    return out;
}

} // namespace GardenJsonConverter
