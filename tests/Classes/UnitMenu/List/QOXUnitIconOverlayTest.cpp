/*
 * Checks the two overlays drawn on a unit icon: the row of command icons and the row of equipment
 * slots with their covers. The fixture installs the master data and builds units with chosen
 * command ids, open slot counts and equipment. Each test passes such a unit to an overlay's
 * setup() and then reads the child nodes by tag: 1 to 4 for commands, 11 to 13 for equipment
 * slots. Pictures are compared through the texture cache, and positions, scales and colours as
 * numbers.
 */
#include "UnitMenu/List/QOXUnitIconCommandInfo.h"
#include "UnitMenu/List/QOXUnitIconEquipInfo.h"

#include "Classes/QOX/ModelFixture.h"

#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "support/ResourcePack.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr const char* kNone = "images/common/command_icon_none.png";
constexpr const char* kAttack = "images/common/command_icon_attack_alone.png";
constexpr const char* kEmptySlot = "phtml/sp/image/com/no_eq.png";

class QOXUnitIconOverlayTest : public ModelFixture {
public:
    std::vector<std::string> searchPaths() const override
    {
        return {_dir.file("pack/"), testsupport::serverResourcesPath()};
    }

protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
    }

    // Writes the ids in order into the unit's command fields, where 0 stands for a slot without a
    // command. The list may hold at most four ids, as there are four fields to point at; with
    // fewer, the rest keep what create() gave them.
    static QOXUnit* unitWithCommands(std::initializer_list<long> ids)
    {
        QOXUnit* unit = QOXUnit::create(1);
        long* slots[] = {&unit->getMaster().command1_id, &unit->getMaster().command2_id, &unit->getMaster().command3_id,
                         &unit->getMaster().command4_id};
        int i = 0;
        for (long id : ids) {
            *slots[i++] = id;
        }
        return unit;
    }
    // A unit with that many open slots and the equipment of each listed slot.
    static QOXUnit* unitWithSlots(int open, std::initializer_list<int> equipped)
    {
        QOXUnit* unit = QOXUnit::create(1);
        unit->getParameter().eq_open_num = open;
        for (int slot : equipped) {
            QOXEquipment* equipment = QOXEquipment::create(slot);
            // Every piece of equipment gets the same master id, so one image path, ending in
            // 7001.png, serves whichever slot is filled.
            equipment->getMaster().m_eq_id = 7001;
            // Slots count from 1 and are used directly as the index, so the lists passed in name
            // slots 1 to 3.
            unit->getParameter().equipments[slot] = equipment;
        }
        return unit;
    }

    // Compares textures by pointer, which works because the cache hands out one texture per file.
    // A null node, a node that is not a sprite and a hidden sprite all count as not showing the
    // file.
    static bool shows(const engine::Node* node, const std::string& file)
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite != nullptr && sprite->isVisible() && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
    }
    // Keeps the order of the covers, so entry 0 belongs to slot 1.
    static std::vector<bool> coversShown(const QOXUnitIconEquipInfo* info)
    {
        std::vector<bool> shown;
        for (const engine::LayerColor* cover : info->getCovers()) {
            shown.push_back(cover->isVisible());
        }
        return shown;
    }
};

TEST_F(QOXUnitIconOverlayTest, CommandRowShowsEachSlotsIconOrTheNoCommandIcon)
{
    QOXUnitIconCommandInfo* info = QOXUnitIconCommandInfo::create();
    info->setup(engine::Size{80, 80}, unitWithCommands({3001, 0, 3003, 0}));
    const char* expected[] = {kAttack, kNone, kAttack, kNone};
    for (int tag = 1; tag <= 4; ++tag) {
        const engine::Node* icon = info->getChildByTag(tag);
        ASSERT_NE(icon, nullptr) << tag;
        EXPECT_TRUE(shows(icon, expected[tag - 1])) << tag;
        // The icons stand 24 apart: 16, 40, 64 and 88 for tags 1 to 4.
        EXPECT_FLOAT_EQ(icon->getPositionX(), 16.0f + 24.0f * static_cast<float>(tag - 1)) << tag;
        EXPECT_FLOAT_EQ(icon->getPositionY(), -14.0f) << tag;
    }

    // The same row given no unit hides every slot; the slots stay for the next set-up.
    info->setup(engine::Size{80, 80}, nullptr);
    for (int tag = 1; tag <= 4; ++tag) {
        ASSERT_NE(info->getChildByTag(tag), nullptr);
        EXPECT_FALSE(info->getChildByTag(tag)->isVisible()) << tag;
    }
    // Four children after two set-ups means the icons were neither removed nor made a second time.
    EXPECT_EQ(info->getChildrenCount(), 4u);
}

TEST_F(QOXUnitIconOverlayTest, ANullUnitOnANewRowMakesNoIcon)
{
    QOXUnitIconCommandInfo* info = QOXUnitIconCommandInfo::create();
    info->setup(engine::Size{80, 80}, nullptr);
    EXPECT_EQ(info->getChildrenCount(), 0u);
}

TEST_F(QOXUnitIconOverlayTest, SlotsAboveTheOpenCountStayCoveredUnlessTheyHoldSomething)
{
    // In covers, true means covered, for slots 1 to 3 in turn. The number of covers due is 3 less
    // the open count, and they are laid from slot 3 downwards past the equipped ones. With one
    // open and slot 3 equipped, two are due and land on slots 2 and 1, although slot 1 is open.
    const struct {
        const char* name;
        int open;
        // The array behind this list lives as long as the table because the entries are
        // brace-initialised in place; an entry copied elsewhere would not keep it alive.
        std::initializer_list<int> equipped;
        std::vector<bool> covers;
    } cases[] = {
        {"one open, none equipped", 1, {}, {false, true, true}},
        {"two open, slot 2 equipped", 2, {2}, {false, false, true}},
        {"three open", 3, {}, {false, false, false}},
        // Equipment beyond the open count uncovers its slot and the count of covers moves down.
        {"one open, slot 3 equipped", 1, {3}, {true, true, false}},
        {"none open", 0, {}, {true, true, true}},
    };
    for (const auto& c : cases) {
        QOXUnitIconEquipInfo* info = QOXUnitIconEquipInfo::create();
        info->setup(unitWithSlots(c.open, c.equipped));
        EXPECT_EQ(coversShown(info), c.covers) << c.name;
    }
}

TEST_F(QOXUnitIconOverlayTest, SlotIconsShowTheEquipmentOrTheEmptySlotAt26Points)
{
    QOXUnitIconEquipInfo* info = QOXUnitIconEquipInfo::create();
    info->setup(unitWithSlots(3, {2}));
    const std::string equipment = "phtml/sp/image/eq/ss/7001.png";
    for (int slot = 1; slot <= 3; ++slot) {
        const engine::Node* icon = info->getChildByTag(slot + 10);
        ASSERT_NE(icon, nullptr) << slot;
        const bool held = slot == 2;
        EXPECT_TRUE(shows(icon, held ? equipment : kEmptySlot)) << slot;
        EXPECT_EQ(icon->getContentSize(), (engine::Size{26.0f, 26.0f})) << slot;
        // The scale brings each picture to 26 from its own width: 26 / 160 = 0.1625 for equipment,
        // 26 / 30 = 0.867 for the empty slot.
        EXPECT_FLOAT_EQ(icon->getScaleX(), 26.0f / (held ? 160.0f : 30.0f)) << slot;
        // Equipment sits slightly off the grid: slot 2 would be at 46 and -24 but is expected at
        // 45 and -26, while the empty slot 3 is at 72 and -24.
        EXPECT_FLOAT_EQ(icon->getPositionX(), 20.0f + 26.0f * static_cast<float>(slot - 1) + (held ? -1.0f : 0.0f)) << slot;
        EXPECT_FLOAT_EQ(icon->getPositionY(), (held ? -2.0f : 0.0f) - 24.0f) << slot;
        // The covers exist even with all slots open; they are only hidden, so their place and
        // opacity can still be read.
        const engine::LayerColor* cover = info->getCovers()[static_cast<std::size_t>(slot - 1)];
        EXPECT_FLOAT_EQ(cover->getPositionX(), icon->getPositionX() - 3.0f) << slot;
        EXPECT_EQ(cover->getOpacity(), 128) << slot;
    }
}

TEST_F(QOXUnitIconOverlayTest, GreyOutDarkensEveryIconAndStopRestoresIt)
{
    QOXUnitIconCommandInfo* commands = QOXUnitIconCommandInfo::create();
    commands->setup(engine::Size{80, 80}, unitWithCommands({3001, 0, 3002, 3003}));
    QOXUnitIconEquipInfo* slots = QOXUnitIconEquipInfo::create();
    // One slot equipped, one open but empty and one covered, so the grey is checked on each kind
    // of slot.
    slots->setup(unitWithSlots(2, {1}));
    const engine::Color3B grey{100, 100, 100};
    const engine::Color3B white{255, 255, 255};

    commands->playGrayout();
    slots->playGrayout();
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_EQ(commands->getChildByTag(tag)->getDisplayedColor(), grey) << tag;
    }
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(slots->getChildByTag(slot + 10)->getDisplayedColor(), grey) << slot;
    }
    commands->stopGrayout();
    slots->stopGrayout();
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_EQ(commands->getChildByTag(tag)->getDisplayedColor(), white) << tag;
    }
    // Only the equipped slot is read after the restore.
    EXPECT_EQ(slots->getChildByTag(11)->getDisplayedColor(), white);
}

} // namespace
