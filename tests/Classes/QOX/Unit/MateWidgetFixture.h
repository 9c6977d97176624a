#pragma once

#include "Classes/QOX/MenuFrameFixture.h"

#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitMate.h"
#include "QOX/Unit/QOXUnitMateContainer.h"

#include "engine/base/Dictionary.h"
#include "engine/render/TreeDump.h"
#include "support/TreeDumpReader.h"

#include <array>
#include <initializer_list>
#include <string>
#include <tuple>

// The material widgets on the page scene of MenuFrameFixture (the sample pack's pictures and
// layouts on the search path, frames at 1/60 s, fingers through the real dispatcher), with empty
// master tables that a test fills record by record.
class MateWidgetFixture : public MenuFrameFixture {
public:
    void resetMore() override
    {
        MenuFrameFixture::resetMore();
        QOXStaticDataCollection::destroy();
    }

    // A unit master record of that id and attribute.
    static void addUnitMaster(int id, int attribute)
    {
        const std::string card = std::to_string(id);
        const std::string attr = std::to_string(attribute);
        QOXStaticDataCollection::sharedInstance()->getUnitMaster()->updateOnce(
            texts({{"1", card.c_str()}, {"5", attr.c_str()}}));
    }
    // An evolution record: the card, the card it becomes and its five materials.
    static void addEvolution(int id, int card, int evolved, const std::array<int, 5>& mates)
    {
        std::array<std::string, 8> values{std::to_string(id), std::to_string(card), std::to_string(evolved)};
        for (int i = 0; i < 5; ++i) {
            values[3 + i] = std::to_string(mates[i]);
        }
        auto* record = engine::Dictionary::create();
        for (int column = 0; column < 8; ++column) {
            record->setObject(engine::String::create(values[column]), std::to_string(column + 1));
        }
        QOXStaticDataCollection::sharedInstance()->getEvoMaster()->updateOnce(record);
    }
    // Material lines of (master card id, number owned, number chosen), the owned numbers given as
    // texts as the page's reply gives them.
    static QOXUnitMateContainer* mates(std::initializer_list<std::tuple<int, int, int>> lines)
    {
        QOXUnitMateContainer* container = QOXUnitMateContainer::create();
        auto* possession = engine::Dictionary::create();
        std::vector<int> ids;
        for (const auto& [id, owned, chosen] : lines) {
            possession->setObject(engine::String::create(std::to_string(owned)), std::to_string(id));
            ids.push_back(id);
        }
        container->initMates(possession, ids);
        for (const auto& [id, owned, chosen] : lines) {
            container->getMateByMCardID(id)->setNumOfSelection(chosen);
        }
        return container;
    }
    // Held counts as the unit list's data source keeps them: decimal id to a count.
    static engine::Dictionary* counts(std::initializer_list<std::pair<int, int>> entries)
    {
        auto* dictionary = engine::Dictionary::create();
        for (const auto& [id, held] : entries) {
            dictionary->setObject(engine::String::create(std::to_string(held)), std::to_string(id));
        }
        return dictionary;
    }
    // A unit being trained, of that master card and attribute.
    static QOXUnit* trainedUnit(int card, int attribute)
    {
        QOXUnit* unit = QOXUnit::create(1);
        unit->getMaster().m_card_id = card;
        unit->getMaster().attribute = attribute;
        return unit;
    }

    // The page scene as its dump reads back.
    testsupport::DumpTree dumped() const { return testsupport::DumpTree(engine::dumpTree(_scene)); }
};
