#pragma once

#include "QOX/Common/QOXUnitAddListNode.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Ref;
}

// Debug page 11: the new-units list of the gacha pages for a list of unit master ids and a
// rarity, with buttons that add a unit drawn from a few candidates, remove the last one and step
// the rarity, so every length of the list and every heading can be looked at.
class QOXTestUnitAddList : public QOXPageLayer {
public:
    static constexpr int kPageId = 11;
    static constexpr int kLowestRarity = 3;
    static constexpr int kHighestRarity = 5;
    static constexpr int kFirstRarity = 4;
    static constexpr const char* kBackground = "images/common/bg.jpg";

    ENGINE_CREATE_FUNC(QOXTestUnitAddList)

    QOXTestUnitAddList() = default;
    ~QOXTestUnitAddList() override;

    // The list node from its layout and the candidates, shown in full at first.
    bool init() override;
    // Builds the screen on the first entering only.
    void onEnter() override;

    virtual QOXUnitAddListNode* getAddList() const { return _addList.get(); }
    virtual void setAddList(QOXUnitAddListNode* node) { _addList = node; }

    const std::vector<int>& getShownIds() const { return _shownIds; }
    const std::vector<int>& getCandidateIds() const { return _candidateIds; }
    int getRarity() const { return _rarity; }

    void rarityUpButton(engine::Ref* sender);
    void rarityDownButton(engine::Ref* sender);
    void unitAddButton(engine::Ref* sender);
    void unitRemoveButton(engine::Ref* sender);

    std::string getDumpClassName() const override { return "QOXTestUnitAddList"; }

private:
    // The node shows the ids and the rarity as they are now.
    void updateAddList();

    engine::RefPtr<QOXUnitAddListNode> _addList;
    std::vector<int> _shownIds;
    std::vector<int> _candidateIds;
    int _rarity = kFirstRarity;
    bool _built = false;
};
