#include "Battle/DeckInfo.h"

#include "Battle/DeckInfoMap.h"
#include "Battle/PartyStatus/CommandSelectInfo.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace Battle {

namespace {

constexpr const char* kTag = "DeckInfo";
// The map entry holding the selection's own value map.
constexpr const char* kCommandSelection = "command_selection";

} // namespace

DeckInfo::DeckInfo(int deckNumber)
    : _deckNumber(std::max(deckNumber, 0)), _map(std::make_unique<DeckInfoMap>(_deckNumber))
{
}

DeckInfo::~DeckInfo() = default;

void DeckInfo::load()
{
    if (_map->isFileExist() && !_map->load()) {
        engine::Log::warning(kTag, "the file of deck " + std::to_string(_deckNumber) +
                                       " does not read; the selection starts empty");
    }
    applyToCommandSelectInfo(*_map);
}

void DeckInfo::update()
{
    mergeCommandSelectInfo(*_map);
}

bool DeckInfo::save()
{
    if (!_map->save()) {
        engine::Log::warning(kTag, "the file of deck " + std::to_string(_deckNumber) + " could not be written");
        return false;
    }
    return true;
}

void DeckInfo::reset()
{
    if (_commandSelectInfo) {
        _commandSelectInfo->resetSelectedTagMap();
    }
}

void DeckInfo::applyToCommandSelectInfo(const DeckInfoMap& map)
{
    _commandSelectInfo = std::make_unique<CommandSelectInfo>(map.get(kCommandSelection));
}

void DeckInfo::mergeCommandSelectInfo(DeckInfoMap& map) const
{
    if (!_commandSelectInfo) {
        return;
    }
    map.set(kCommandSelection, engine::Value(_commandSelectInfo->getSelectedTagMap()));
}

} // namespace Battle
