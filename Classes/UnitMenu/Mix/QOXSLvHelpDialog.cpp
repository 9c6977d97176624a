/*
 * Builds the skill level list inside a dialog read from a layout file. setupSLvLayers adds one
 * QOXSLvLayer per entry through addSLvLayers, which uses the running _rowCount to place the row
 * and then makes the dialog taller, so rows must be added in display order. The unit's icon and
 * level label are filled afterwards.
 */
#include "UnitMenu/Mix/QOXSLvHelpDialog.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXDialogParts.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/ResourcesManager.h"
#include "UnitMenu/Mix/QOXSLvHelpDialogLoader.h"
#include "UnitMenu/Mix/QOXSLvLayer.h"

#include <cstdio>
#include <map>

QOXSLvHelpDialog::~QOXSLvHelpDialog() = default;

QOXSLvHelpDialog* QOXSLvHelpDialog::createFromCcbi()
{
    return QOXDialogParts::readLayoutAs<QOXSLvHelpDialog>(kLayoutFile, kLoaderName, QOXSLvHelpDialogLoader::create(),
                                                          true);
}

bool QOXSLvHelpDialog::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {{"ContainerNode", &_containerNode},
                                                                        {"SkillNode", &_skillNode}};
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {{"UnitSprite", &_unitSprite}};
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {{"SkillLevelLabel", &_skillLevelLabel}};
    // Names not listed here go on to the base dialog, which binds the frame's own members.
    if (MemberBinding::bindListed(memberName, node, kLoaderName, nodes, sprites, labels)) {
        return true;
    }
    return QOXDialog::onAssignMember(target, memberName, node);
}

void QOXSLvHelpDialog::setupSLvLayers(QOXUnit* unit, const std::vector<engine::RefPtr<QOXSLvData>>& datas)
{
    if (unit == nullptr) {
        return;
    }
    for (const engine::RefPtr<QOXSLvData>& data : datas) {
        addSLvLayers(unit, data.get());
    }
    if (_unitSprite) {
        _unitSprite->setTexture(
            ResourcesManager::sharedManager()->getUnitIconFileNameByID(unit->getMaster().m_card_id));
    }
    if (_skillLevelLabel) {
        // The longest int takes 11 characters, so the text always fits in the buffer.
        char text[32];
        std::snprintf(text, sizeof text, "LSLv.%d", unit->getParameter().skill_lv);
        _skillLevelLabel->setString(text);
    }
}

void QOXSLvHelpDialog::addSLvLayers(QOXUnit* unit, QOXSLvData* data)
{
    // The count is raised first because the position below uses it as a number starting at 1.
    ++_rowCount;
    QOXSLvLayer* row = QOXSLvLayer::create();
    if (row == nullptr) {
        return;
    }
    // Null data leaves the row empty, yet it still takes up a full row height.
    row->setup(unit, data);
    // Half a row is taken off to centre each row in its slot: the first sits at -30.5, the second
    // at -91.5.
    row->setPosition(engine::Vec2(0.0f, -(kRowHeight * (static_cast<float>(_rowCount) - 0.5f))));
    if (_skillNode) {
        _skillNode->addChild(row);
    }
    expandHeight(kRowHeight);
}

void QOXSLvHelpDialog::expandHeight(float dh)
{
    QOXDialogParts::expandAroundMiddle(_containerNode.get(), getBGFrame(), dh);
}
