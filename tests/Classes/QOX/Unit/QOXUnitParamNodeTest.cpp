#include "Classes/QOX/UnitCardStage.h"
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitHelper.h"
#include "QOX/Unit/QOXUnitParamNode.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Color.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// One piece of owned equipment in a slot: its master id and the stats the server sends (the
// others are worked out from the master curve of the fixture's equipment table).
struct Worn {
    int category;
    const char* masterId;
    std::vector<std::pair<const char*, const char*>> stats;
};

class QOXUnitParamNodeTest : public UnitCardStage {
protected:
    void SetUp() override
    {
        UnitCardStage::SetUp();
        QOXStaticDataCollection* masters = QOXStaticDataCollection::sharedInstance();
        ASSERT_TRUE(masters->getUnitMaster()->updateIndividual(fixture("ver_cdv_card.json"), false));
        ASSERT_TRUE(masters->getEquipmentMaster()->updateIndividual(fixture("ver_cdv_eq.json"), false));
        _panel = onStage(QOXUnitParamNode::createFromCcbi());
        ASSERT_NE(_panel, nullptr);
        _driver.stepFrames(1);
    }

    static KWJSON* fixture(const std::string& name)
    {
        return KWJSON::createWithDataFromFile((std::string(DH_SOURCE_DIR) + "/server/fixtures/api/" + name).c_str());
    }

    // Ember Lancer at level 24 wearing the equipment, as a list reply gives a unit.
    static QOXUnit* lancer(const std::vector<Worn>& worn)
    {
        engine::Dictionary* owned = texts({{"1", "3000000042"}, {"2", "10011"}, {"4", "24"}, {"5", "40"}});
        engine::Dictionary* slots = engine::Dictionary::create();
        for (const Worn& piece : worn) {
            engine::Dictionary* equipment = texts({{"m_eq_id", piece.masterId}});
            for (const auto& [key, value] : piece.stats) {
                equipment->setObject(engine::String::create(value), key);
            }
            slots->setObject(equipment, std::to_string(piece.category));
        }
        owned->setObject(slots, "equipments");
        QOXUnit* unit = QOXUnitHelper::createUnit(owned, 1);
        EXPECT_NE(unit, nullptr);
        return unit;
    }

    struct Shown {
        std::string text;
        engine::Color3B colour;
        bool visible;
    };
    static Shown shown(const engine::Label* label)
    {
        return label != nullptr ? Shown{label->getString(), label->getColor(), label->isVisible()} : Shown{};
    }
    // The five stat labels and their after labels, in the order hp, atk, def, re, spd.
    std::vector<engine::Label*> statLabels() const
    {
        return {_panel->getUnitHp(), _panel->getUnitAtk(), _panel->getUnitDef(), _panel->getUnitRe(),
                _panel->getUnitSpd()};
    }
    std::vector<engine::Label*> afterLabels() const
    {
        return {_panel->getUnitHpAfter(), _panel->getUnitAtkAfter(), _panel->getUnitDefAfter(),
                _panel->getUnitReAfter(), _panel->getUnitSpdAfter()};
    }
    static std::vector<int> statsOf(const QOXUnit* unit)
    {
        const QOXUnit::Parameter& p = unit->getParameter();
        return {p.hp, p.atk, p.def, p.re, p.spd};
    }

    QOXUnitParamNode* _panel = nullptr;
};

TEST_F(QOXUnitParamNodeTest, TheLayoutBindsEveryLabelAndTheIconButton)
{
    EXPECT_NE(_panel->getUnitName(), nullptr);
    for (engine::Label* label : statLabels()) {
        EXPECT_NE(label, nullptr);
    }
    for (engine::Label* label : afterLabels()) {
        EXPECT_NE(label, nullptr);
    }
    EXPECT_NE(_panel->getunitIconButton(), nullptr);
}

// The colour rule on the three changes an equipment page shows: a stronger weapon, everything taken
// off, and a first piece put on. The numbers are the units' totals.
TEST_F(QOXUnitParamNodeTest, EachStatIsYellowWhileEquippedAndItsChangeGreenOrRed)
{
    const engine::Color3B white = engine::Color3B::WHITE;
    const engine::Color3B yellow = engine::Color3B::YELLOW;
    const Worn sword20{1, "4001", {{"hp", "10"}, {"atk", "20"}}};
    const Worn sword35{1, "4001", {{"hp", "10"}, {"atk", "35"}}};
    const Worn vest{2, "4101", {{"hp", "20"}, {"def", "15"}}};
    struct Case {
        const char* name;
        std::vector<Worn> before, after;
        std::vector<engine::Color3B> colours;
        // Per stat: no after label (0), a green one (1) or a red one (-1).
        std::vector<int> changes;
    };
    // The sword's speed (2) comes from its curve at level 0 and stays with it.
    const std::vector<Case> cases = {
        {"a stronger weapon", {sword20}, {sword35}, {yellow, yellow, white, white, yellow}, {0, 1, 0, 0, 0}},
        {"everything off", {sword20, vest}, {}, {yellow, yellow, yellow, white, yellow}, {-1, -1, -1, 0, -1}},
        {"a first weapon", {}, {sword20}, {white, white, white, white, white}, {1, 1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QOXUnit* before = lancer(c.before);
        QOXUnit* after = lancer(c.after);
        _panel->update(before, after);
        EXPECT_EQ(_panel->getUnitName()->getString(), "Lv.24 Ember Lancer");
        const std::vector<int> was = statsOf(before);
        const std::vector<int> will = statsOf(after);
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Shown stat = shown(statLabels()[i]);
            EXPECT_EQ(stat.text, std::to_string(was[i]));
            EXPECT_EQ(stat.colour, c.colours[i]);
            const Shown change = shown(afterLabels()[i]);
            EXPECT_EQ(change.visible, c.changes[i] != 0);
            if (c.changes[i] != 0) {
                EXPECT_EQ(change.text, "\u2192" + std::to_string(will[i]));
                EXPECT_EQ(change.colour, c.changes[i] > 0 ? engine::Color3B::GREEN : engine::Color3B::RED);
            }
        }
    }
    // The worked totals of the first case: the lancer's own attack at level 24 plus 20, then 35.
    QOXUnit* plain = lancer({});
    EXPECT_EQ(statsOf(lancer({sword20}))[1], statsOf(plain)[1] + 20);
    EXPECT_EQ(statsOf(lancer({sword35}))[1], statsOf(plain)[1] + 35);
}

TEST_F(QOXUnitParamNodeTest, TheIconButtonShowsTheUnitsPictureInEveryState)
{
    _panel->update(lancer({}), lancer({}));
    const std::string picture = ResourcesManager::sharedManager()->getUnitIconFileNameByID(10011);
    engine::ControlButton* button = _panel->getunitIconButton();
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                       engine::Control::State::DISABLED}) {
        EXPECT_EQ(UnitDetailPanelFixture::pictureOf(button, state), UnitDetailPanelFixture::shortName(picture));
    }
}

TEST_F(QOXUnitParamNodeTest, WithoutEitherUnitThePanelStaysAsItWas)
{
    _panel->update(lancer({}), lancer({}));
    const std::string name = _panel->getUnitName()->getString();
    const std::string hp = _panel->getUnitHp()->getString();
    QOXUnit* other = lancer({{1, "4001", {{"atk", "99"}}}});
    _panel->update(nullptr, other);
    _panel->update(other, nullptr);
    EXPECT_EQ(_panel->getUnitName()->getString(), name);
    EXPECT_EQ(_panel->getUnitHp()->getString(), hp);
}

} // namespace
