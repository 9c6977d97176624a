#pragma once

#include "QOX/Equipment/QOXEquipment.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "support/FrameDriver.h"

#include <string>
#include <vector>

// Equipment records for the panel and dialog suites, made in place rather than read from the
// master table, so each test says the fields it depends on. Pictures are the pack's.
namespace equipmentpanels {

// The pack's two equipment pictures.
constexpr int kSwordPicture = 7001;
constexpr int kShieldPicture = 7002;

struct Record {
    int id = 1;
    int picture = kSwordPicture;
    std::string name = "Sword";
    int category = 1;
    int level = 0;
    // hp, atk, def, re, spd of the copy.
    int stats[5] = {10, 20, 30, 40, 50};
    int dedicatedStats[5] = {1, 2, 3, 4, 5};
    int wearer = 0;
    int inDeck = 0;
    std::vector<int> dedicatedTo;
    int dedicatedStatus = 0;
};

inline engine::RefPtr<QOXEquipment> makeEquipment(const Record& record)
{
    engine::RefPtr<QOXEquipment> equipment(QOXEquipment::create(record.id));
    QOXEquipment::Master& master = equipment->getMaster();
    master.m_eq_id = record.picture;
    master.name = record.name;
    master.category = record.category;
    master.m_card_ids = record.dedicatedTo;
    QOXEquipment::Parameter& parameter = equipment->getParameter();
    parameter.level = record.level;
    parameter.hp = record.stats[0];
    parameter.atk = record.stats[1];
    parameter.def = record.stats[2];
    parameter.re = record.stats[3];
    parameter.spd = record.stats[4];
    parameter.sp_hp = record.dedicatedStats[0];
    parameter.sp_atk = record.dedicatedStats[1];
    parameter.sp_def = record.dedicatedStats[2];
    parameter.sp_re = record.dedicatedStats[3];
    parameter.sp_spd = record.dedicatedStats[4];
    parameter.m_card_id = record.wearer;
    parameter.in_deck = record.inDeck;
    parameter.dedicated_status = record.dedicatedStatus;
    return equipment;
}

// Whether the sprite shows the picture of that file.
inline bool shows(const engine::Sprite* sprite, const std::string& file)
{
    return sprite != nullptr && sprite->getTexture() != nullptr &&
           sprite->getTexture() == engine::TextureCache::getInstance()->addImage(file);
}

inline std::string equipmentPicture(int id)
{
    return "phtml/sp/image/eq/ss/" + std::to_string(id) + ".png";
}

// A panel read by `create`, reporting to the observer, in the middle of a picker row of the
// parent, on the stage after one frame; null when it does not load.
template <typename Panel, typename Observer>
Panel* placeInRow(Panel* panel, Observer* observer, engine::Node* parent, testsupport::FrameDriver& driver)
{
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setPosition(engine::Vec2(320, 400));
    panel->setObserver(observer);
    parent->addChild(panel);
    driver.stepFrames(1);
    return panel;
}

} // namespace equipmentpanels
