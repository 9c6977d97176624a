#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <vector>

namespace engine {
class Dictionary;
}

class QOXDeck;

// All of the player's parties by party number, with the number of the main (selected) party. The
// switches keep at most one home party and one defence party; they work on the party numbers the
// parties are stored under.
class QOXDeckContainer : public engine::Ref {
public:
    // Constructed, initialised and autoreleased; null when init fails.
    static QOXDeckContainer* create();

    QOXDeckContainer() = default;
    ~QOXDeckContainer() override;

    virtual bool init() { return true; }
    virtual int getMainDeckNumber() const { return _mainDeckNumber; }
    virtual void setMainDeckNumber(int number) { _mainDeckNumber = number; }

    // "deck_no" is the main party number; each dictionary-valued entry of "decks" becomes a party
    // under its key (other entries are skipped). A missing "decks" keeps the parties there are.
    void setup(engine::Dictionary* container);

    // Replaces an earlier party of the number; a null party removes it.
    void setDeck(int number, QOXDeck* deck);
    // Null when there is no such party.
    QOXDeck* getDeck(int number) const;
    QOXDeck* getMainDeck() const { return getDeck(_mainDeckNumber); }

    // Toggles the home flag of that party and clears it on every other one.
    void switchHomeDeck(int number);
    // That party becomes the only defence party; -1 (or any number without a party) clears them all.
    void switchDefenceDeck(int number);
    // Toggles the friend bench of that party alone; nothing when it is missing.
    void switchFriendBench(int number);

    // Over every party, so every copy of the same owned unit changes together.
    void updateLeader(long long memberCardId);
    void updateLockStatus(long long memberCardId, bool locked);

    // Ascending.
    std::vector<int> getDeckNumbers() const;

private:
    int _mainDeckNumber = 0;
    std::map<int, engine::RefPtr<QOXDeck>> _decks;
};
