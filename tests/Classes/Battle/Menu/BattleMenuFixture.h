#pragma once

#include "Classes/Battle/BaseLayer/BattleServerFixture.h"

#include "Battle/BaseLayer/BattleLayer.h"
#include "Battle/BattleDataManager.h"
#include "Battle/BattleStageData.h"
#include "Core/Scene/ModalLayer.h"
#include "Core/Widget/KWAlertLayer.h"
#include "support/TouchInjector.h"

#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/ui/ControlButton.h"

#include <string>
#include <utility>
#include <vector>

// A battle scene on screen whose battle layer runs (an empty battle, or a whole one from its start
// document), with the loopback game server as the game-server root and the sample pack's
// downloaded half on the search paths, so the menus read their real layouts and texts. Frames run
// at 1/60 s.
class BattleMenuFixture : public BattleServerFixture {
protected:
    BattleMenuFixture() = default;
    // A fixture whose battle plays the start document from its first step, on the given prepared
    // random list (the text of "sv_random_list.txt").
    BattleMenuFixture(std::string battleDocument, std::string randomList)
        : _battleDocument(std::move(battleDocument)), _randomList(std::move(randomList))
    {
    }

    void SetUp() override
    {
        BattleServerFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        if (_battleDocument.empty()) {
            _layer = enterBattle();
            ASSERT_NE(_layer, nullptr);
            // The screen the start-up would build; the battle is then moved to the step a test needs.
            _layer->setupForBattleStart();
            return;
        }
        _layer = enterWholeBattle(_battleDocument, _randomList);
        ASSERT_NE(_layer, nullptr);
    }

    // The stage values of the running battle, as its start data would give them.
    static void setStage(std::vector<std::pair<const char*, engine::Ref*>> values)
    {
        engine::Dictionary* data = engine::Dictionary::create();
        for (auto& [key, value] : values) {
            data->setObject(value, key);
        }
        battle()->getDataManager()->getStageData()->setupWithData(data);
    }
    static engine::Ref* number(int value) { return engine::Integer::create(value); }
    static engine::Ref* text(const char* value) { return engine::String::create(value); }

    KWScene* battleScene() const { return _layer->managedScene(); }
    ModalLayer* shownModal() const { return battleScene() ? battleScene()->getDisplayedModalLayer() : nullptr; }

    // Taps the button in the middle of its box on screen.
    void tapButton(engine::ControlButton* button)
    {
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->getBoundingBox();
        const engine::Vec2 middle(box.getMidX(), box.getMidY());
        _touches.tap(button->getParent()->convertToWorldSpace(middle));
    }

    bool busyIndicatorShown() const { return _activity->isProgressShow().value_or(false); }
    void pressBack() { _touches.pressKey(engine::KeyCode::Back); }

    // The first alert below the node, or null.
    static KWAlertLayer* alertIn(engine::Node* node)
    {
        return node != nullptr ? dynamic_cast<KWAlertLayer*>(node->getChildByTag(KWAlertLayer::kTagAlert)) : nullptr;
    }

    std::string _battleDocument;
    std::string _randomList;
    BattleLayer* _layer = nullptr;
    testsupport::TouchInjector _touches{_driver};
};
