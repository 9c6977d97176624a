/*
 * Checks that the equipment detail card loads from its layout without warnings and shows the
 * record it is given. Each test record is made from plain values, handed to the card through
 * update, and read back from the card's labels and picture. The same card is updated several
 * times, so text left over from an earlier record would be noticed.
 */
#include "QOX/Equipment/QOXEquipmentDetailLayer.h"

#include "Classes/QOX/Equipment/EquipmentPanelRecords.h"
#include "Classes/QOX/PackWidgetStage.h"

#include "engine/text/Label.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using equipmentpanels::makeEquipment;
using equipmentpanels::Record;

class QOXEquipmentDetailLayerTest : public PackWidgetStage {
protected:
    QOXEquipmentDetailLayer* showCard()
    {
        // A card that failed to load is returned as null without touching the scene, and the
        // test's own assertion reports it.
        QOXEquipmentDetailLayer* card = QOXEquipmentDetailLayer::createFromCcbi();
        if (card != nullptr) {
            scene->addChild(card);
            driver.stepFrames(1);
        }
        return card;
    }

    static std::vector<std::string> resistances(QOXEquipmentDetailLayer* card)
    {
        std::vector<std::string> texts;
        // The order here must match the expected texts in the cases. A missing label yields a
        // placeholder, so the comparison fails with a readable list instead of a crash.
        for (engine::Label* label :
             {card->getPoison(), card->getSleep(), card->getParalysis(), card->getPetrify(), card->getSilence()}) {
            texts.push_back(label != nullptr ? label->getString() : "(unbound)");
        }
        return texts;
    }
};

TEST_F(QOXEquipmentDetailLayerTest, TheCardShowsPictureNameDescriptionAndResistancesInPercent)
{
    // The capture has to start before the card is loaded, or warnings from reading the layout
    // would be missed.
    testsupport::LogCapture log(testsupport::LogCapture::Format::TagAndMessage, engine::LogLevel::Warning);
    QOXEquipmentDetailLayer* card = showCard();
    // The file reads without a word: every member, picture and selector is found.
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->geteqIcon(), nullptr);
    ASSERT_NE(card->geteqName(), nullptr);
    ASSERT_NE(card->getdescription(), nullptr);
    // The second case changes the picture, the name and four distinct percentages, and expects a
    // zero to be written as "0%" and not left blank.
    const struct {
        int poison, sleep, paralysis, petrify, silence;
        std::vector<std::string> texts;
    } cases[] = {
        {30, 5, 100, 0, 12, {"30%", "5%", "100%", "0%", "12%"}},
        {0, 0, 0, 0, 0, {"0%", "0%", "0%", "0%", "0%"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.poison);
        Record record;
        record.picture = c.poison == 0 ? equipmentpanels::kShieldPicture : equipmentpanels::kSwordPicture;
        record.name = "Shield of " + std::to_string(c.poison);
        auto equipment = makeEquipment(record);
        QOXEquipment::Master& master = equipment->getMaster();
        master.desc = "Keeps " + std::to_string(c.sleep) + " away.";
        master.def_poison = c.poison;
        master.def_sleep = c.sleep;
        master.def_paralysis = c.paralysis;
        master.def_petrify = c.petrify;
        master.def_silence = c.silence;
        card->update(equipment.get());
        EXPECT_TRUE(equipmentpanels::shows(card->geteqIcon(), equipmentpanels::equipmentPicture(record.picture)));
        EXPECT_EQ(card->geteqName()->getString(), record.name);
        EXPECT_EQ(card->getdescription()->getString(), master.desc);
        EXPECT_EQ(resistances(card), c.texts);
    }

    // A null record leaves the card as it was.
    card->update(nullptr);
    // These values come from the last case above, whose poison was 0, so reordering the cases
    // changes what is expected here.
    EXPECT_EQ(card->geteqName()->getString(), "Shield of 0");
    EXPECT_EQ(resistances(card), (std::vector<std::string>(5, "0%")));
}
