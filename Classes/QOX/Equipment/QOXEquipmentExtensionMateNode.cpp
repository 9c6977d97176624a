/*
 * Shows one material of a slot extension as a row with its picture, name, owned number and used
 * number. createFromCcbi loads the row and binds its parts through onAssignMember, after which
 * update fills them from a dictionary; the owner places the row and adds it to its list.
 */
#include "QOX/Equipment/QOXEquipmentExtensionMateNode.h"

#include "Core/Json/DataConverter.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Equipment/QOXEquipmentExtensionMateNodeLoader.h"
#include "Resource/ResourcesManager.h"

#include "engine/base/Dictionary.h"
#include "engine/platform/Log.h"

#include <map>

QOXEquipmentExtensionMateNode::~QOXEquipmentExtensionMateNode() = default;

QOXEquipmentExtensionMateNode* QOXEquipmentExtensionMateNode::createFromCcbi()
{
    ResourcesManager* resources = ResourcesManager::sharedManager();
    engine::Node* root = resources != nullptr ? resources->loadCcbi(kLayoutFile, kLoaderName,
                                                                    QOXEquipmentExtensionMateNodeLoader::create())
                                              : nullptr;
    // The cast gives null for a null root as well as for a root of another class, so every
    // failure, a missing resource manager included, ends in the same warning and a null result.
    auto* row = dynamic_cast<QOXEquipmentExtensionMateNode*>(root);
    if (row == nullptr) {
        engine::Log::warning(kLoaderName, std::string("no material row from ") + kLayoutFile);
    }
    return row;
}

bool QOXEquipmentExtensionMateNode::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return MemberBinding::bindListed(
        memberName, node, kLoaderName, std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"MateIcon", &_mateIcon}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{
            {"MateName", &_mateName}, {"HasNum", &_hasNum}, {"UseNum", &_useNum}});
}

std::string QOXEquipmentExtensionMateNode::pictureFileOf(int mateId)
{
    // Material 12 gives the picture folder followed by "12.png".
    return kPictureFolder + std::to_string(mateId) + ".png";
}

void QOXEquipmentExtensionMateNode::update(engine::Dictionary* material)
{
    if (material == nullptr) {
        return;
    }
    // Each part is filled only when the layout supplied it.
    if (_mateIcon) {
        _mateIcon->setTexture(pictureFileOf(DataConverter::toInt(material->objectForKey("mate_id"), 0)));
    }
    if (_mateName) {
        _mateName->setString(DataConverter::toString(material->objectForKey("mate_name"), ""));
    }
    // The numbers are only displayed; the dialog compares the same two entries itself to decide on
    // its button.
    if (_hasNum) {
        _hasNum->setString(std::to_string(DataConverter::toInt(material->objectForKey("has_num"), 0)));
    }
    if (_useNum) {
        _useNum->setString(std::to_string(DataConverter::toInt(material->objectForKey("use_num"), 0)));
    }
}
