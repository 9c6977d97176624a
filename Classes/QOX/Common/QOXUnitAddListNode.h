#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

// One block of the units a gacha adds: a rarity heading over the units' icons, five to a row,
// on a background that grows by one row's height for each further row. The node's top left
// corner is its origin; rows go downwards from there, so blocks stack down a page.
class QOXUnitAddListNode : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXUnitAddListNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXUnitAddListNode.ccbi";
    static constexpr int kIconsPerRow = 5;
    static constexpr float kIconPitch = 120.0f;
    static constexpr float kFirstRowHeight = 180.0f;
    static constexpr float kRowHeight = 120.0f;

    ENGINE_CREATE_FUNC(QOXUnitAddListNode)

    // The node read from its layout file; null (with a log line) when the file does not build
    // or its root is of another class.
    static QOXUnitAddListNode* createFromCcbi();

    // Binds "Bg", "Rarity" and "UnitNode"; a node of the wrong kind is logged and left unbound.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    virtual engine::Scale9Sprite* getBg() const { return _bg.get(); }
    virtual void setBg(engine::Scale9Sprite* bg) { _bg = bg; }
    virtual engine::Sprite* getRarity() const { return _rarity.get(); }
    virtual void setRarity(engine::Sprite* rarity) { _rarity = rarity; }
    virtual engine::Node* getUnitNode() const { return _unitNode.get(); }
    virtual void setUnitNode(engine::Node* node) { _unitNode = node; }

    // The heading of the rarity, then the icons of the master card ids.
    void update(const std::vector<int>& unitIds, int rarity);
    // The heading picture of the rarity; the old one stays when that picture does not load.
    void updateRarity(int rarity);
    // One icon per id, in rows of five, then the background sized to them. An icon that cannot
    // be made ends the filling there and leaves the background as it was.
    void updateUnitNode(const std::vector<int>& unitIds);
    // The background (and the node) 180 high for the first row and 120 more for each further row.
    void updateBg(int count);

    std::string getDumpClassName() const override { return "QOXUnitAddListNode"; }

private:
    engine::RefPtr<engine::Scale9Sprite> _bg;
    engine::RefPtr<engine::Sprite> _rarity;
    engine::RefPtr<engine::Node> _unitNode;
};
