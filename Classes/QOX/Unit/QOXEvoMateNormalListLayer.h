#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/text/Label.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// The evolution materials of a unit that has no evolution record: one row of up to five
// materials from its own master record, each with the held count and a dark cover when the held
// count does not cover it; a unit that cannot evolve shows the layout's text instead.
class QOXEvoMateNormalListLayer : public CCBCustomLayer,
                                  public engine::MemberVariableAssigner,
                                  public engine::SelectorResolver {
public:
    static constexpr const char* kLoaderName = "QOXEvoMateNormalListLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEvoMateNormalListLayer.ccbi";
    // Held counts from this on read as full.
    static constexpr int kFullCount = 100;

    ENGINE_CREATE_FUNC(QOXEvoMateNormalListLayer)

    // The layer read from its layout file; null (with a log line) without the file or when its
    // root is of another class.
    static QOXEvoMateNormalListLayer* createFromCcbi();
    void initAtLoaded() {}

    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // The unit's five materials with the held counts (decimal text of the id to the count), or
    // the text alone when the unit cannot evolve. Nothing without the text member.
    void updateEvoMate(const QOXUnit::Master& master, engine::Dictionary* counts);
    void updateEvoMateNode(int cardId, engine::Dictionary* counts, bool dark, int tag);
    // Slot tag to dark for the unit's five materials.
    std::map<int, bool> getEvoMateBlackVisible(const QOXUnit::Master& master, engine::Dictionary* counts) const;

    engine::Label* getEvoMateText() const { return _evoMateText.get(); }

    std::string getDumpClassName() const override { return "QOXEvoMateNormalListLayer"; }

private:
    engine::RefPtr<engine::Label> _evoMateText;
};
