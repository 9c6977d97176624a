#pragma once

#include "QOX/Common/QOXDialog.h"
#include "UnitMenu/Mix/QOXSLvData.h"

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

class QOXUnit;

// The skill levels of the training's base unit, one row per level the server lists, under the
// unit's icon and current level; the dialog grows by one row height per row around its middle.
class QOXSLvHelpDialog : public QOXDialog {
public:
    static constexpr const char* kLoaderName = "QOXSLvHelpDialog";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXSLvHelpDialog.ccbi";
    static constexpr float kRowHeight = 61.0f;

    ENGINE_CREATE_FUNC(QOXSLvHelpDialog)

    QOXSLvHelpDialog() = default;
    ~QOXSLvHelpDialog() override;

    // The dialog read from its layout; null (with a log line) without the file or when its root is
    // of another class.
    static QOXSLvHelpDialog* createFromCcbi();

    // The frame's members, "ContainerNode", "SkillNode" (nodes), "UnitSprite" (a sprite) and
    // "SkillLevelLabel" (a label).
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // One row per level in order, then the unit's icon and "LSLv.<its skill level>"; nothing for a
    // null unit.
    void setupSLvLayers(QOXUnit* unit, const std::vector<engine::RefPtr<QOXSLvData>>& datas);
    // The next row below the earlier ones, the dialog one row taller.
    void addSLvLayers(QOXUnit* unit, QOXSLvData* data);
    // The body dh taller around its middle.
    void expandHeight(float dh);

    int getRowCount() const { return _rowCount; }
    engine::Node* getContainerNode() const { return _containerNode.get(); }
    engine::Node* getSkillNode() const { return _skillNode.get(); }
    engine::Sprite* getUnitSprite() const { return _unitSprite.get(); }
    engine::Label* getSkillLevelLabel() const { return _skillLevelLabel.get(); }

    std::string getDumpClassName() const override { return "QOXSLvHelpDialog"; }

private:
    engine::RefPtr<engine::Node> _containerNode;
    engine::RefPtr<engine::Node> _skillNode;
    engine::RefPtr<engine::Sprite> _unitSprite;
    engine::RefPtr<engine::Label> _skillLevelLabel;
    int _rowCount = 0;
};
