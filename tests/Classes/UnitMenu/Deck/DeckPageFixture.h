#pragma once

#include "Classes/UnitMenu/List/UnitListPageFixture.h"

#include "Core/Url/QOXURLTransition.h"
#include "QOX/Unit/QOXUnit.h"
#include "UnitMenu/Deck/QOXDeck.h"
#include "UnitMenu/Deck/QOXDeckContainer.h"
#include "UnitMenu/Deck/QOXDeckDataSource.h"
#include "UnitMenu/Deck/QOXDeckLayer.h"
#include "UnitMenu/Deck/QOXDeckUILayer.h"
#include "Web/WebScene.h"

#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The party page (menu page 16) on the loopback server with the fixture set's parties
// ("mycardj/getDeckData/*": the tower party 0 and parties 1 to 3 of five slots, party 1 the main
// one with the Ember Lancer 3000000042, the Tide Archer 5000000101 and the Stone Guard 5000000103
// in slots 1 to 3, party 2 the home party, party 3 the empty defence party) and its one-way routes.
// The page is opened as its "native://page/deck/" link opens it, from the web scene.
class DeckPageFixture : public UnitListPageFixture {
public:
    static constexpr const char* kDeckListPath = "mycardj/getDeckData/*";
    static constexpr const char* kDeckListFile = "mycardj_get_deck_data.json";
    static constexpr const char* kOrderPath = "mycardj/setAll/";

    static constexpr long long kLancer = 3000000042LL; // party 1 slot 1, with its Ember Spear
    static constexpr long long kArcher = 5000000101LL; // party 1 slot 2
    static constexpr long long kGuard = 5000000103LL;  // party 1 slot 3
    static constexpr long long kCleric = 5000000104LL; // tower party slot 1, party 2 slot 2
    static constexpr long long kBlade = 5000000105LL;  // party 2 slot 1

    void serveDecksWith(const std::vector<std::pair<std::string, std::string>>& members)
    {
        _server.setRoute(kDeckListPath, listTextWith(members, kDeckListFile));
    }

    // The page opened by following its link, once its parties have come (null when it never does).
    QOXDeckLayer* openDeck(const std::string& query = "")
    {
        QOXDeckLayer* page = openDeckPage(query);
        if (page == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(_driver.stepUntil([page] { return page->isVisible(); })) << "the parties never came";
        _driver.stepFrames(2);
        return page;
    }
    // The same without waiting for the parties.
    QOXDeckLayer* openDeckPage(const std::string& query = "")
    {
        QOXURLTransition* transition = QOXURLTransition::create();
        EXPECT_NE(transition, nullptr);
        if (transition == nullptr) {
            return nullptr;
        }
        transition->transition(QOXURLTransition::getUrlToTransitionToNativePage(QOXDeckLayer::kPageId) + query);
        auto* page = dynamic_cast<QOXDeckLayer*>(waitForPage(QOXDeckLayer::kPageId));
        EXPECT_NE(page, nullptr) << "the link did not open the party page";
        return page;
    }

    static QOXDeckContainer* containerOf(QOXDeckLayer* page)
    {
        return page->getDataSource() != nullptr ? page->getDataSource()->getDeckContainer() : nullptr;
    }
    static QOXDeck* deckOf(QOXDeckLayer* page, int deckNumber)
    {
        QOXDeckContainer* container = containerOf(page);
        return container != nullptr ? container->getDeck(deckNumber) : nullptr;
    }
    static QOXUnit* slotOf(QOXDeckLayer* page, int deckNumber, int slot)
    {
        QOXDeck* deck = deckOf(page, deckNumber);
        return deck != nullptr ? deck->getUnit(slot) : nullptr;
    }
    // Slot -> member card id of the party.
    static std::map<int, long long> slotsOf(QOXDeckLayer* page, int deckNumber)
    {
        std::map<int, long long> slots;
        QOXDeck* deck = deckOf(page, deckNumber);
        for (int slot = 1; deck != nullptr && slot <= deck->getMaxUnitNum(); ++slot) {
            if (QOXUnit* unit = deck->getUnit(slot)) {
                slots[slot] = unit->getParameter().t_member_card_id;
            }
        }
        return slots;
    }

    // The requests on the path since the last clearRequests, once the replies are all in.
    std::vector<server::LoopbackGameServer::Request> sentOn(const std::string& path)
    {
        settle(4);
        return requestsOn(path);
    }
    // The body fields of a request less the login blob and the common fields, as a set.
    static std::set<std::pair<std::string, std::string>> ownFields(const server::LoopbackGameServer::Request& request)
    {
        static const std::set<std::string> common = {"ldata", "ver", "ver_mst", "type", "pfid", "size"};
        std::set<std::pair<std::string, std::string>> fields;
        for (const auto& field : request.fields) {
            if (common.count(field.first) == 0) {
                fields.insert(field);
            }
        }
        return fields;
    }
    int clickSounds() const { return audioCalls("playEffect", QOXPageLayer::kClickSound); }
};
