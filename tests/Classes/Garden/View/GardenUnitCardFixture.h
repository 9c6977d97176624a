#pragma once

#include "Classes/QOX/Common/MenuDialogTestFixture.h"
#include "Classes/UnitMenu/List/UnitDetailPanelFixture.h"

#include "Core/Scene/ModalCloseInTapLayer.h"
#include "Garden/View/GardenUnitDetail.h"
#include "Garden/View/GardenUnitDetailLayer.h"
#include "Garden/View/GardenUnitDetailLayerObserver.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gardencardtest {

// Writes down each call of the card, in order.
class RecordingCardObserver : public GardenUnitDetailLayerObserver {
public:
    void close() override { calls.push_back("close"); }
    void leader(GardenUnitDetailLayer* card) override { note("leader", card); }
    void unitLock(GardenUnitDetailLayer* card) override { note("lock", card); }
    void equipment(GardenUnitDetailLayer* card) override { note("equipment", card); }
    void multiEquipment(int category) override { calls.push_back("slot " + std::to_string(category)); }
    void collection(GardenUnitDetailLayer* card) override { note("collection", card); }
    void mix(GardenUnitDetailLayer* card) override { note("mix", card); }
    void evo(GardenUnitDetailLayer* card) override { note("evo", card); }
    void changeUnit(GardenUnitDetailLayer* card, int step) override { note("change " + std::to_string(step), card); }

    std::vector<std::string> calls;
    std::vector<GardenUnitDetailLayer*> cards;

private:
    void note(const std::string& call, GardenUnitDetailLayer* card)
    {
        calls.push_back(call);
        cards.push_back(card);
    }
};

// The card over the running menu scene, shown as the home garden shows it: its node in a
// close-on-tap modal layer, black at 200, without a close button.
class GardenUnitCardFixture : public MenuDialogTestFixture {
public:
    void SetUp() override
    {
        MenuDialogTestFixture::SetUp();
        // The command buttons' pictures, as the menu scene caches them.
        ResourcesManager::sharedManager()->addResourcesCacheForWebAndQOX();
        UnitDetailPanelFixture::addCommand(201, "Slash", "Cuts one foe");
    }
    void TearDown() override
    {
        _detail.reset();
        MenuDialogTestFixture::TearDown();
        QOXStaticDataCollection::destroy();
    }

    // The unit panel's units and equipment serve here too: a trainable unit that can be made
    // leader and wears nothing, and slot equipment (10 HP each) dedicated to the master ids given.
    static QOXUnit* plainUnit(int id = 1) { return UnitDetailPanelFixture::plainUnit(id); }
    static QOXEquipment* slotEquipment(int masterId, int category, std::vector<int> dedicatedTo = {})
    {
        return UnitDetailPanelFixture::slotEquipment(masterId, category, std::move(dedicatedTo));
    }

    // Opens the card for the unit, with the test's observer, and lets its opening timeline end;
    // null (and a failure) when it does not show.
    GardenUnitDetailLayer* open(QOXUnit* unit, bool ownGarden)
    {
        _detail = GardenUnitDetail::create();
        _detail->setTargetUnit(unit);
        _detail->setOwnGarden(ownGarden);
        auto* modal = engine::createWithInit<ModalCloseInTapLayer>();
        KWScene* scene = shownScene();
        if (modal == nullptr || scene == nullptr) {
            ADD_FAILURE() << "no modal layer";
            return nullptr;
        }
        modal->setCloseButtonEnable(false);
        modal->setBGColor(engine::Color3B(0, 0, 0), 200);
        modal->addChild(_detail.get());
        scene->dismissAndDisplayModalLayer(modal);
        GardenUnitDetailLayer* card = _detail->getDetailLayer();
        EXPECT_NE(card, nullptr);
        if (card != nullptr) {
            card->setObserver(&_observer);
        }
        _driver.stepFrames(30);
        return card;
    }
    bool cardShown() const
    {
        return _detail && _detail->getParent() != nullptr && _detail->getParent()->getParent() != nullptr;
    }

    // The path from "phtml/" on of the picture a sprite shows.
    static std::string pictureOf(const engine::Node* node)
    {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite == nullptr || sprite->getTexture() == nullptr) {
            return "(no picture)";
        }
        const std::string& path = sprite->getTexture()->getPath();
        const std::size_t at = path.find("phtml/");
        return at == std::string::npos ? path : path.substr(at);
    }
    // The picture of each state of the item; "(mixed)" when they differ.
    static std::string pictureOf(const engine::MenuItemSprite* item)
    {
        if (item == nullptr) {
            return "(no item)";
        }
        const std::string normal = pictureOf(item->getNormalImage());
        if (pictureOf(item->getSelectedImage()) != normal || pictureOf(item->getDisabledImage()) != normal) {
            return "(mixed)";
        }
        return normal;
    }

    engine::RefPtr<GardenUnitDetail> _detail;
    RecordingCardObserver _observer;
};

} // namespace gardencardtest
