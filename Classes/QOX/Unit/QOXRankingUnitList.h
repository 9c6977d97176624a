#pragma once

#include "Core/Layout/CCBCustomLayer.h"
#include "QOX/Unit/QOXRankingUnitObserver.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>
#include <vector>

class QOXRankingUnitData;
class QOXRankingUnitListObserver;

// A ranking as a column of rows 130 points apart from the top, between two margins; the list is
// as high as its rows and margins, ready to be a scroll view's container. A tapped row's entry
// goes to the observer.
class QOXRankingUnitList : public CCBCustomLayer,
                           public engine::MemberVariableAssigner,
                           public engine::SelectorResolver,
                           public QOXRankingUnitObserver {
public:
    static constexpr const char* kLoaderName = "QOXRankingUnitList";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXRankingUnitList.ccbi";
    static constexpr float kRowHeight = 130.0f;

    ENGINE_CREATE_FUNC(QOXRankingUnitList)

    QOXRankingUnitList() = default;
    ~QOXRankingUnitList() override;

    // The list read from its layout file, with the rows' and the sharp-shadow label's loaders known
    // to the reader; null (with a log line) without the file or when its root is of another class.
    static QOXRankingUnitList* createFromCcbi();

    // Binds nothing.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // Resolves nothing.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // One row per entry in place of the rows before, each centred in its band; the list's height
    // becomes 2 x margin + 130 per entry (its width stays). Null entries are skipped.
    void update(const std::vector<QOXRankingUnitData*>& entries, float margin);
    // Hands the row's entry to the observer.
    void tappedRankingUnit(QOXRankingUnitData* entry) override;

    // Not retained.
    virtual QOXRankingUnitListObserver* getObserver() const { return _observer; }
    virtual void setObserver(QOXRankingUnitListObserver* observer) { _observer = observer; }

    std::string getDumpClassName() const override { return "QOXRankingUnitList"; }

private:
    QOXRankingUnitListObserver* _observer = nullptr;
};
