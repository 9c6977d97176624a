#pragma once

#include "QOX/Common/QOXDialog.h"
#include "UnitMenu/Evolution/QOXEvoMateDetail.h"

#include "engine/base/Ref.h"

#include <string>

class QOXUnitContainer;

// The material card inside a dialog with buttons, opened over the lists of materials when a
// material is tapped. The caller gives it its observer, buttons and tag; the card and the
// buttons stay centred on the dialog as the card grows or shrinks with what it shows.
class QOXEvoMateDetailDialog : public QOXDialog {
public:
    static constexpr const char* kLoaderName = "QOXEvoMateDetailDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEvoMateDetailDialog.ccbi";
    static constexpr const char* kCardName = "EvoMateDetail";

    ENGINE_CREATE_FUNC(QOXEvoMateDetailDialog)

    QOXEvoMateDetailDialog() = default;
    ~QOXEvoMateDetailDialog() override;

    // The dialog read from its layout file, with the card's and the sharp-shadow label's loaders
    // known to the reader; null (with a log line) without the file or when its root is of another
    // class.
    static QOXEvoMateDetailDialog* createFromCcbi();

    bool init() override;
    // The dialog frame's members and "EvoMateDetail" (only a QOXEvoMateDetail is taken).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The card set up as QOXEvoMateDetail::setup; the card and the buttons then move down by half
    // of what the card grew (up by half of what it shrank). Nothing without the card.
    void setup(QOXUnitContainer* units, int mateId, int heldCount, bool showUsers);

    QOXEvoMateDetail* getEvoMateDetail() const { return _card.get(); }

    std::string getDumpClassName() const override { return "QOXEvoMateDetailDialog"; }

private:
    engine::RefPtr<QOXEvoMateDetail> _card;
};
