#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// One material row of the equipment slot extension dialog: the material's picture and name, how
// many the player owns and how many the extension uses.
class QOXEquipmentExtensionMateNode : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLoaderName = "QOXEquipmentExtensionMateNode";
    static constexpr const char* kLayoutFile = "ccbi/qox/common/QOXEquipmentExtensionMateNode.ccbi";
    static constexpr const char* kPictureFolder = "phtml/sp/image/mate/ss/";

    ENGINE_CREATE_FUNC(QOXEquipmentExtensionMateNode)

    QOXEquipmentExtensionMateNode() = default;
    ~QOXEquipmentExtensionMateNode() override;

    // The row read from its layout file; null (with a log line) when the file does not build or
    // its root is another class.
    static QOXEquipmentExtensionMateNode* createFromCcbi();

    // "MateIcon" (a sprite), "MateName", "HasNum" and "UseNum" (labels); a node of another kind is
    // logged and leaves the member empty.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The material's picture (by "mate_id"), "mate_name", "has_num" and "use_num"; missing keys
    // read as 0 and the empty name. Nothing for a null dictionary; an unbound member is skipped.
    void update(engine::Dictionary* material);
    // The picture of a material id.
    static std::string pictureFileOf(int mateId);

    engine::Sprite* getMateIcon() const { return _mateIcon.get(); }
    engine::Label* getMateName() const { return _mateName.get(); }
    engine::Label* getHasNum() const { return _hasNum.get(); }
    engine::Label* getUseNum() const { return _useNum.get(); }

    std::string getDumpClassName() const override { return "QOXEquipmentExtensionMateNode"; }

private:
    engine::RefPtr<engine::Sprite> _mateIcon;
    engine::RefPtr<engine::Label> _mateName;
    engine::RefPtr<engine::Label> _hasNum;
    engine::RefPtr<engine::Label> _useNum;
};
