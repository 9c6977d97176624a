#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// One page of the evolution board: the unit one evolution record turns the unit into, and the
// record's five materials with their held counts and dark covers.
class QOXEvoMateDivListLayer : public CCBCustomLayer,
                               public engine::MemberVariableAssigner,
                               public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEvoMateDivListLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEvoMateDivListLayer.ccbi";
    // The node of the evolved unit, and its picture inside it.
    static constexpr int kTagEvolvedUnit = 100;
    static constexpr int kTagEvolvedPicture = 101;
    static constexpr float kEntrySeconds = 0.4f;
    static constexpr float kExitSeconds = 0.3f;

    ENGINE_CREATE_FUNC(QOXEvoMateDivListLayer)

    // The page read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXEvoMateDivListLayer* createFromCcbi();

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The evolved unit and the five materials of the evolution record with the held counts
    // (decimal text of the id to the count); without either, no unit and no slot shown.
    void updateEvoMate(engine::Dictionary* record, engine::Dictionary* counts);
    void updateEvoBaseNode(int cardId);
    void updateEvoMateNode(int cardId, engine::Dictionary* counts, bool dark, int tag);
    // Slot tag to dark for the record's five materials.
    std::map<int, bool> getEvoMateBlackVisible(engine::Dictionary* record, engine::Dictionary* counts) const;

    // Fades the page in from transparent.
    void playEntry();
    // Fades the page out, then takes it off its parent.
    void playExit();

    std::string getDumpClassName() const override { return "QOXEvoMateDivListLayer"; }
};
