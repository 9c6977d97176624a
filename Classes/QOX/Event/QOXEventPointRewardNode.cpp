/*
 * Builds one reward row from its layout file and fills it from a Config. The layout reader hands
 * over the named nodes through onAssignMember, and update then writes the icon, the mark and the
 * texts into them, so a row has to be read from its layout before an update can show anything. The
 * icon is the one part that can refuse its value: its checks all run before the sprite is touched,
 * so a bad picture never leaves it half changed.
 */
#include "QOX/Event/QOXEventPointRewardNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventPointRewardNodeLoader.h"
#include "QOX/Event/QOXRewardRowText.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEventPointRewardNode";

} // namespace

QOXEventPointRewardNode* QOXEventPointRewardNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXEventPointRewardNode>(
        kLayoutFile, kLoaderName, QOXEventPointRewardNodeLoader::create(), kTag, "no point reward row from ");
}

QOXEventPointRewardNode::~QOXEventPointRewardNode() = default;

bool QOXEventPointRewardNode::init()
{
    return engine::Node::init();
}

bool QOXEventPointRewardNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    // Members the layout file assigns to another object are declined here, so the names below bind
    // only when this row is the target.
    if (target != this) {
        return false;
    }
    // The maps point at the fields themselves, so binding writes straight into the row; sprites
    // and plain nodes are listed apart because their fields differ in type.
    const std::map<std::string, engine::RefPtr<engine::Sprite>*> sprites = {
        {"Icon", &_icon},
        {"Complete", &_complete},
    };
    const std::map<std::string, engine::RefPtr<engine::Node>*> holders = {
        {"TopTextNode", &_topTextNode},
        {"MiddleTextNode", &_middleTextNode},
        {"BottomTextNode", &_bottomTextNode},
    };
    return MemberBinding::bindListed(memberName, node, kTag, sprites, holders);
}

engine::MenuItemHandler QOXEventPointRewardNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    // An empty handler: the row has no buttons of its own to answer for.
    return {};
}

engine::ControlHandler QOXEventPointRewardNode::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}

void QOXEventPointRewardNode::update(const Config& config)
{
    updateIcon(config.iconPath);
    updateComplete(config.complete);
    updateTexts(config.topText, config.middleText, config.bottomText);
}

void QOXEventPointRewardNode::updateIcon(const std::string& path)
{
    if (!_icon || path.empty()) {
        return;
    }
    // The path comes from the page document: one the check refuses, or that is found nowhere,
    // keeps the icon shown.
    if (ResourceNameCheck::resolve(path).empty()) {
        engine::Log::warning(kTag, "no reward icon \"" + path + "\"; the icon shown stays");
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    if (texture == nullptr) {
        return;
    }
    const engine::Size size = texture->getContentSize();
    // Both sides are divisors in the scaling below, so a picture without width or height is turned
    // away before the sprite changes.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        return;
    }
    _icon->setTexture(texture);
    // The rect is set to the whole new picture, since the one in use may still have the size of
    // the picture before it.
    _icon->setTextureRect(engine::Rect(engine::Vec2::ZERO, size));
    // Icons come in any proportions; each fills the same square so the rows line up.
    _icon->setScaleX(kIconSide / size.width);
    // Each axis is scaled by itself: a 220 by 55 picture gets 110 / 220 = 0.5 across and 110 / 55
    // = 2 down, giving 110 by 110.
    _icon->setScaleY(kIconSide / size.height);
}

void QOXEventPointRewardNode::updateComplete(bool complete)
{
    if (_complete) {
        _complete->setVisible(complete);
    }
}

void QOXEventPointRewardNode::updateTexts(const std::string& top, const std::string& middle, const std::string& bottom)
{
    QOXRewardRowText::fill(_topTextNode.get(), top);
    QOXRewardRowText::fill(_middleTextNode.get(), middle);
    QOXRewardRowText::fill(_bottomTextNode.get(), bottom);
}
