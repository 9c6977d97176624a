/*
 * Fills a reward page for one piece of equipment from a config entry. The layout reader binds the
 * sprites, labels and nodes by name, then createFromCcbi attaches the timelines found on the root
 * node. One update call passes the record's master values to the separate update steps and finally
 * runs the timeline that fits. Whether the equipment is dedicated is asked once there and decides
 * the category picture, the bonus block, the stats background and the timeline together.
 */
#include "QOX/Common/QOXEquipmentIncentiveNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Common/QOXEquipmentIncentiveNodeLoader.h"
#include "QOX/Common/QOXWidgetFill.h"

#include "engine/layout/AnimationManager.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEquipmentIncentiveNode";

} // namespace

QOXEquipmentIncentiveNode* QOXEquipmentIncentiveNode::createFromCcbi()
{
    auto* node = LayoutFileReader::readAs<QOXEquipmentIncentiveNode>(
        kLayoutFile, kLoaderName, QOXEquipmentIncentiveNodeLoader::create(), kTag, "no equipment showcase from ");
    if (node != nullptr) {
        // The manager is looked up on the finished root, so it is set only after the whole layout
        // has been read.
        node->setAnimationManager(engine::AnimationManager::getFromNode(node));
    }
    return node;
}

QOXEquipmentIncentiveNode::~QOXEquipmentIncentiveNode()
{
    // Passing null makes the setter clear the delegate of the manager still held before the
    // pointer is dropped.
    setAnimationManager(nullptr);
}

void QOXEquipmentIncentiveNode::onEnter()
{
    QOXIncentiveContentsNode::onEnter();
    // Repeated on every enter, so a delegate set on the manager in the meantime is dropped again.
    if (_animationManager != nullptr) {
        _animationManager->setDelegate(nullptr);
    }
}

void QOXEquipmentIncentiveNode::setAnimationManager(engine::AnimationManager* manager)
{
    // Setting the same manager again leaves its delegate alone; only one being replaced loses it.
    if (_animationManager != nullptr && _animationManager != manager) {
        _animationManager->setDelegate(nullptr);
    }
    _animationManager = manager;
}

bool QOXEquipmentIncentiveNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    // The tables map layout names to the addresses of the members to fill, so a new layout member
    // needs an entry here.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"StoryBg", &_storyBg}, {"EventBg", &_eventBg}, {"Category", &_category},
        {"Rarity", &_rarity},   {"EqIcon", &_eqIcon},   {"StatusBg", &_statusBg},
    };
    // The indices must keep the order Hp, Atk, Def, Re, Spd, because updateStatus writes its
    // values by the same positions.
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"Hp", &_stats[0]},     {"Atk", &_stats[1]},     {"Def", &_stats[2]},     {"Re", &_stats[3]},
        {"Spd", &_stats[4]},    {"SpHp", &_spStats[0]},  {"SpAtk", &_spStats[1]}, {"SpDef", &_spStats[2]},
        {"SpRe", &_spStats[3]}, {"SpSpd", &_spStats[4]}, {"EqName", &_eqName},    {"EqDesc", &_eqDesc},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"StatusNode", &_statusNode},
        {"SpStatusNode", &_spStatusNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, labels, nodes);
}

void QOXEquipmentIncentiveNode::update(const QOXIncentiveNode::Config& config)
{
    // An entry without a record fails this cast as well, and the page keeps what it showed.
    auto* equipment = dynamic_cast<QOXEquipment*>(config.contents.get());
    if (equipment == nullptr) {
        return;
    }
    const QOXEquipment::Master& master = equipment->getMaster();
    const bool dedicated = equipment->isDedicated();
    updateBg(master.rare, config.bgPath);
    updateCategory(master.category, dedicated);
    updateEquipmentName(master.name, master.rare);
    updateEquipment(master.m_eq_id);
    updateRarity(master.rare);
    updateStatus(master, dedicated);
    updateEquipmentDesc(config.desc);
    if (_animationManager != nullptr) {
        _animationManager->runAnimationsForSequenceNamed(dedicated ? kDedicatedTimeline : kDefaultTimeline);
    }
}

void QOXEquipmentIncentiveNode::updateBg(int rare, const std::string& backgroundPath)
{
    QOXWidgetFill::showRarityFrame(_eventBg.get(), rare);
    // An empty path keeps the background picture already there; the rarity frame is updated either
    // way.
    if (!backgroundPath.empty()) {
        QOXWidgetFill::show(_storyBg.get(), backgroundPath);
    }
}

void QOXEquipmentIncentiveNode::updateCategory(int category, bool dedicated)
{
    // Category 3 gives dedicated3.png for dedicated equipment and category3.png for any other.
    QOXWidgetFill::show(_category.get(), std::string("phtml/img/qox/equipment/") +
                                             (dedicated ? "dedicated" : "category") + std::to_string(category) +
                                             ".png");
}

void QOXEquipmentIncentiveNode::updateEquipmentName(const std::string& name, int rare)
{
    if (!_eqName) {
        return;
    }
    // The rarity picks the font file, so rarity 4 reads fonts/i-name-rare4.fnt, and a fnt file
    // must exist for each rarity in use.
    _eqName->setBMFontFilePath("fonts/i-name-rare" + std::to_string(rare) + ".fnt");
    _eqName->setString(name);
}

void QOXEquipmentIncentiveNode::updateEquipment(int mEqId)
{
    QOXWidgetFill::show(_eqIcon.get(), "phtml/sp/image/eq/origin/" + std::to_string(mEqId) + ".png");
}

void QOXEquipmentIncentiveNode::updateRarity(int rare)
{
    if (!_rarity) {
        return;
    }
    QOXWidgetFill::show(_rarity.get(), "images/battle_loading/rarity_" + std::to_string(rare) + ".png");
    // Rarity 1 stands at x 0 and each further one 18 to the right, so rarity 4 stands at 54. The
    // position is set outright, not added to the layout's.
    _rarity->setPositionX(static_cast<float>(rare - 1) * kRarityStep);
}

void QOXEquipmentIncentiveNode::updateStatus(const QOXEquipment::Master& master, bool dedicated)
{
    // Same order as the labels bound in onAssignMember; changing one without the other would show
    // values under the wrong names.
    const int values[kStatCount] = {master.hp_max, master.atk_max, master.def_max, master.re_max, master.spd_max};
    for (int i = 0; i < kStatCount; ++i) {
        QOXWidgetFill::showNumber(_stats[i].get(), values[i]);
    }
    // For other equipment the bonus labels are not written and keep their old text; hiding their
    // block below is what keeps that text off the page.
    if (dedicated) {
        const int special[kStatCount] = {master.sp_hp_max, master.sp_atk_max, master.sp_def_max, master.sp_re_max,
                                         master.sp_spd_max};
        for (int i = 0; i < kStatCount; ++i) {
            QOXWidgetFill::showNumber(_spStats[i].get(), special[i]);
        }
    }
    if (_spStatusNode) {
        _spStatusNode->setVisible(dedicated);
    }
    QOXWidgetFill::show(_statusBg.get(), dedicated ? "phtml/img/qox/incentive/eq_sp_status_bg.png"
                                                   : "phtml/img/qox/incentive/eq_status_bg.png");
}

void QOXEquipmentIncentiveNode::updateEquipmentDesc(const std::string& description)
{
    QOXWidgetFill::showText(_eqDesc.get(), description);
}
