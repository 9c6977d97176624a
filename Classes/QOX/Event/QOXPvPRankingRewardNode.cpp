/*
 * Builds one ranking row from its layout file, fills it from a Config and reports taps on its
 * button. update first checks that the four members are bound, which is why updateRewardIcons can
 * use _rewardNode without a check of its own. The icons are loaded by path, scaled to one fixed
 * size and set out from left to right.
 */
#include "QOX/Event/QOXPvPRankingRewardNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXPvPRankingRewardNodeLoader.h"
#include "QOX/Event/QOXPvPRankingRewardNodeObserver.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

namespace {

constexpr const char* kTag = "QOXPvPRankingRewardNode";

// The texture of a reward picture the document names; null (logged) for a name the check refuses
// or that is found nowhere, so such a picture counts as one that does not load.
engine::Texture2D* loadRewardPicture(const std::string& path)
{
    // The resolved name serves only as a test; the cache below is asked with the path as the
    // document gives it.
    if (ResourceNameCheck::resolve(path).empty()) {
        engine::Log::warning(kTag, "no reward picture \"" + path + "\"; left out");
        return nullptr;
    }
    return engine::TextureCache::getInstance()->addImage(path);
}

} // namespace

QOXPvPRankingRewardNode* QOXPvPRankingRewardNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXPvPRankingRewardNode>(
        kLayoutFile, kLoaderName, QOXPvPRankingRewardNodeLoader::create(), kTag, "no ranking reward row from ");
}

QOXPvPRankingRewardNode::~QOXPvPRankingRewardNode() = default;

bool QOXPvPRankingRewardNode::init()
{
    return engine::Node::init();
}

bool QOXPvPRankingRewardNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    const std::map<std::string, engine::RefPtr<engine::Node>*> nodes = {
        {"RewardNode", &_rewardNode},
    };
    const std::map<std::string, engine::RefPtr<engine::Label>*> labels = {
        {"Ranking", &_ranking},
        {"Desc", &_desc},
    };
    const std::map<std::string, engine::RefPtr<engine::ControlButton>*> buttons = {
        {"RankingButton", &_rankingButton},
    };
    return MemberBinding::bindListed(memberName, node, kTag, nodes, labels, buttons);
}

engine::MenuItemHandler QOXPvPRankingRewardNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXPvPRankingRewardNode::onResolveControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName)
{
    if (target != this || selectorName != "actionOfRankingButton") {
        return {};
    }
    return [this](engine::Ref* sender, int event) {
        actionOfRankingButton(sender, static_cast<engine::Control::EventType>(event));
    };
}

void QOXPvPRankingRewardNode::update(const Config& config)
{
    // Checked before the first change, so a row with a missing member stays wholly as its layout
    // shows it instead of being half filled.
    if (!_rewardNode || !_ranking || !_desc || !_rankingButton) {
        engine::Log::warning(kTag, "the row's layout lacks one of its four members; nothing shown");
        return;
    }
    updateRewardIcons(config.iconPaths);
    _ranking->setString(config.rankingText);
    _desc->setString(config.desc);
    // Both states are set on each call, so a row updated again with an address gets its button
    // back.
    const bool linked = !config.rankingUrl.empty();
    _rankingButton->setVisible(linked);
    _rankingButton->setEnabled(linked);
}

void QOXPvPRankingRewardNode::updateRewardIcons(const std::vector<std::string>& paths)
{
    // The old icons go before the test for an empty list, so an update without paths clears the
    // holder.
    _rewardNode->removeAllChildrenWithCleanup(true);
    if (paths.empty()) {
        return;
    }
    const engine::Size& holder = _rewardNode->getContentSize();
    // The step counts every path, but only loaded pictures take a slot: the icons that show stay
    // on the even grid from the left, and a missing one leaves no hole between them.
    const float step = holder.width / static_cast<float>(paths.size() + 1);
    // Slots count from 1, which keeps the first icon one step away from the left edge. With a
    // width of 400 and three paths the step is 400 / 4 = 100, and the icons stand at 100, 200 and
    // 300. If the second does not load, the third moves to 200 and 300 stays free.
    int slot = 1;
    for (const std::string& path : paths) {
        engine::Texture2D* texture = loadRewardPicture(path);
        if (texture == nullptr) {
            continue;
        }
        engine::Sprite* icon = engine::Sprite::createWithTexture(texture);
        const engine::Size size = texture->getContentSize();
        // Both sides are divisors below, so a texture with a zero side is skipped; it takes no
        // slot.
        if (icon == nullptr || size.width <= 0.0f || size.height <= 0.0f) {
            continue;
        }
        icon->setPosition(engine::Vec2(step * static_cast<float>(slot), holder.height / 2.0f));
        // The two sides are scaled separately, so the icon fills a square of kIconSide and a
        // picture that is not square is stretched. One of 200 by 100 gets a vertical factor twice
        // the horizontal one.
        icon->setScaleX(kIconSide / size.width);
        icon->setScaleY(kIconSide / size.height);
        _rewardNode->addChild(icon);
        ++slot;
    }
}

// The row hands over itself, not its address; the ranking page reads the row's tag and looks the
// address up. The event type is not looked at.
void QOXPvPRankingRewardNode::actionOfRankingButton(engine::Ref*, engine::Control::EventType)
{
    if (_observer != nullptr) {
        _observer->selectedRankingButton(this);
    }
}
