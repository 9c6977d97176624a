/*
 * Keeps the parties in a map by party number and passes changes on to them. setup builds a QOXDeck
 * from each dictionary entry and stores it through setDeck; the switch and update methods then
 * edit the stored parties in place and leave the main number alone.
 */
#include "UnitMenu/Deck/QOXDeckContainer.h"

#include "Core/Json/DataConverter.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "engine/base/Dictionary.h"

#include <cstdlib>

QOXDeckContainer* QOXDeckContainer::create()
{
    return engine::createWithInit<QOXDeckContainer>();
}

QOXDeckContainer::~QOXDeckContainer() = default;

void QOXDeckContainer::setup(engine::Dictionary* container)
{
    if (container == nullptr) {
        return;
    }
    // Read before the "decks" test, so a dictionary without parties still changes the main number.
    _mainDeckNumber = DataConverter::toInt(container->objectForKey("deck_no"), 0);
    engine::Dictionary* decks = DataConverter::toDictionaryObject(container->objectForKey("decks"));
    if (decks == nullptr) {
        return;
    }
    for (const auto& [key, value] : *decks) {
        engine::Dictionary* party = DataConverter::toDictionaryObject(value);
        if (party == nullptr) {
            continue;
        }
        QOXDeck* deck = QOXDeck::create();
        if (deck == nullptr) {
            continue;
        }
        deck->setup(party);
        // The key decides the number, "3" for party 3, whatever "deck_no" the party itself holds.
        // A party already there is replaced, not merged.
        setDeck(std::atoi(key.c_str()), deck);
    }
}

void QOXDeckContainer::setDeck(int number, QOXDeck* deck)
{
    if (deck == nullptr) {
        _decks.erase(number);
        return;
    }
    _decks[number] = deck;
}

QOXDeck* QOXDeckContainer::getDeck(int number) const
{
    auto found = _decks.find(number);
    return found == _decks.end() ? nullptr : found->second.get();
}

void QOXDeckContainer::switchHomeDeck(int number)
{
    for (const auto& [key, deck] : _decks) {
        if (key == number) {
            // With 2 as home, a call with 3 moves the flag to 3; a second call with 3 leaves no
            // home party.
            deck->setHomeFlag(deck->isHome() ? 0 : 1);
        } else {
            deck->setHomeFlag(0);
        }
    }
}

void QOXDeckContainer::switchDefenceDeck(int number)
{
    for (const auto& [key, deck] : _decks) {
        deck->setDefenseFlag(key == number ? 1 : 0);
    }
}

void QOXDeckContainer::switchFriendBench(int number)
{
    if (QOXDeck* deck = getDeck(number)) {
        // Other parties keep their flag, so several can have it at once.
        deck->setFriendBenchFlag(deck->isFriendBench() ? 0 : 1);
    }
}

void QOXDeckContainer::updateLeader(long long memberCardId)
{
    for (const auto& [key, deck] : _decks) {
        // A party without this member card ends up with no unit marked as leader.
        deck->updateLeader(memberCardId);
    }
}

void QOXDeckContainer::updateLockStatus(long long memberCardId, bool locked)
{
    for (const auto& [key, deck] : _decks) {
        deck->updateLockStatus(memberCardId, locked);
    }
}

std::vector<int> QOXDeckContainer::getDeckNumbers() const
{
    std::vector<int> numbers;
    numbers.reserve(_decks.size());
    // The map keeps its keys ascending.
    for (const auto& [key, deck] : _decks) {
        numbers.push_back(key);
    }
    return numbers;
}
