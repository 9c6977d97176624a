#pragma once

#include <memory>

class CommandSelectInfo;

namespace Battle {

class DeckInfoMap;

// What the player had selected on the command buttons of one deck (party), kept in the deck's own
// value-map file so that the choice survives from battle to battle. The stage record makes and
// loads it; the battle screens update and save it; the result scenes save or reset it.
class DeckInfo {
public:
    // The set-up and save key of the deck number in the stage record.
    static constexpr const char* KEY_NUMBER = "deck_no";

    // A negative deck number counts as 0. The map starts empty and there is no selection until
    // load().
    explicit DeckInfo(int deckNumber);
    virtual ~DeckInfo();
    DeckInfo(const DeckInfo&) = delete;
    DeckInfo& operator=(const DeckInfo&) = delete;

    // Reads the deck's file when it exists (a damaged file is logged and leaves the map as it was),
    // then makes the selection afresh from the map: empty when the map holds none.
    void load();
    // Puts the selection into the map; nothing without one.
    void update();
    // Writes the map to the deck's file; false (logged) when it could not be written, the old file
    // then staying as it was.
    bool save();
    // Empties the selection.
    void reset();

    int getDeckNumber() const { return _deckNumber; }
    // The selection, or null before load().
    CommandSelectInfo* getCommandSelectInfo() const { return _commandSelectInfo.get(); }

private:
    void applyToCommandSelectInfo(const DeckInfoMap& map);
    void mergeCommandSelectInfo(DeckInfoMap& map) const;

    int _deckNumber = 0;
    std::unique_ptr<DeckInfoMap> _map;
    std::unique_ptr<CommandSelectInfo> _commandSelectInfo;
};

} // namespace Battle
