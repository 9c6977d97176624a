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
            _layer = enterBattleAtStart();
            ASSERT_NE(_layer, nullptr);
            return;
        }
        _layer = enterWholeBattle(_battleDocument, _randomList);
        ASSERT_NE(_layer, nullptr);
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
};
