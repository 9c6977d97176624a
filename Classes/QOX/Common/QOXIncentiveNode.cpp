#include "QOX/Common/QOXIncentiveNode.h"

#include "Core/Layout/LayoutFileReader.h"
#include "QOX/Common/QOXEquipmentIncentiveNode.h"
#include "QOX/Common/QOXIncentiveContentsNode.h"
#include "QOX/Common/QOXIncentiveNodeLoader.h"
#include "QOX/Common/QOXUnitIncentiveNode.h"
#include "QOX/Equipment/QOXEquipment.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/platform/Log.h"

namespace {

constexpr const char* kTag = "QOXIncentiveNode";

} // namespace

QOXIncentiveNode* QOXIncentiveNode::createFromCcbi()
{
    return LayoutFileReader::readAs<QOXIncentiveNode>(kLayoutFile, kLoaderName, QOXIncentiveNodeLoader::create(), kTag,
                                                      "no reward scroll from ");
}

bool QOXIncentiveNode::init()
{
    return engine::Node::init();
}

bool QOXIncentiveNode::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node)
{
    if (target != this) {
        return false;
    }
    return _strip.bindMember(memberName, node, kTag);
}

engine::MenuItemHandler QOXIncentiveNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXIncentiveNode::onResolveControlSelector(engine::Ref* target, const std::string& selectorName)
{
    if (target != this) {
        return {};
    }
    return _strip.resolveStepButton(selectorName);
}

void QOXIncentiveNode::onEnter()
{
    engine::Node::onEnter();
    _strip.enter(this, kTag);
}

// ---- pages ------------------------------------------------------------------------------------

bool QOXIncentiveNode::addIncentive(const Config& config, int index)
{
    QOXIncentiveContentsNode* page = nullptr;
    if (dynamic_cast<QOXUnit*>(config.contents.get()) != nullptr) {
        page = QOXUnitIncentiveNode::createFromCcbi();
    } else if (dynamic_cast<QOXEquipment*>(config.contents.get()) != nullptr) {
        page = QOXEquipmentIncentiveNode::createFromCcbi();
    }
    if (page == nullptr) {
        return false;
    }
    // On the stage first: a unit page makes its command buttons when it enters.
    _strip.addPage(page, index);
    page->update(config);
    return true;
}

void QOXIncentiveNode::addDots(int count)
{
    _strip.addDots(count, {kDotImage, kDotSelectedImage, kDotSpacing, kDotScale},
                   [this](engine::Ref* sender) { actionOfMenuItem(sender); });
}

void QOXIncentiveNode::update(const std::vector<Config>& rewards)
{
    if (!_strip.clear()) {
        engine::Log::warning(kTag, "rewards given before the scroll was built");
        return;
    }
    std::vector<const Config*> shown;
    for (const Config& config : rewards) {
        if (addIncentive(config, static_cast<int>(shown.size()) + 1)) {
            shown.push_back(&config);
        }
    }
    const int count = static_cast<int>(shown.size());
    if (count == 0) {
        _strip.arrange(0, 1);
        return;
    }
    addDots(count);
    if (count >= 2) {
        addIncentive(*shown.back(), 0);
        addIncentive(*shown.front(), count + 1);
    }
    _strip.arrange(count, 1);
    slideIncentive(1);
}

int QOXIncentiveNode::getLastIncentiveIndex() const
{
    return _strip.getLastPageIndex();
}

int QOXIncentiveNode::getLastMenuItemIndex() const
{
    return _strip.getLastDotIndex();
}

// ---- page turns -------------------------------------------------------------------------------

void QOXIncentiveNode::slideIncentive(int index)
{
    _strip.slide(index);
}

void QOXIncentiveNode::slideIncentivePrev()
{
    _strip.slidePrev();
}

void QOXIncentiveNode::slideIncentiveNext()
{
    _strip.slideNext();
}

void QOXIncentiveNode::updateMenuSelectStatus(int dot)
{
    _strip.selectDot(dot);
}

void QOXIncentiveNode::actionOfPrevButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentivePrev();
}

void QOXIncentiveNode::actionOfNextButton(engine::Ref*, engine::Control::EventType)
{
    slideIncentiveNext();
}

void QOXIncentiveNode::actionOfMenuItem(engine::Ref* sender)
{
    _strip.slideToTagOf(sender);
}

// ---- drags ------------------------------------------------------------------------------------

void QOXIncentiveNode::scrollViewDidScroll(engine::ScrollView* view)
{
    _strip.onScrolled(view);
}

void QOXIncentiveNode::scrollViewDidZoom(engine::ScrollView*)
{
}
