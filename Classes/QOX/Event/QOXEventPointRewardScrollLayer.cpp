/*
 * Adds the points block to the event reward screen: two pictures and two labels, bound by name
 * from the layout file and filled by the page after each reply. Everything else on the screen is
 * bound and updated by the base class. The observer is kept twice, once here with its point type
 * and once in the base, and the back control reports through the one kept here.
 */
#include "QOX/Event/QOXEventPointRewardScrollLayer.h"

#include "Core/Layout/MemberBinding.h"
#include "QOX/Event/QOXEventPointRewardScrollLayerLoader.h"
#include "QOX/Event/QOXEventRewardMemberFill.h"

#include <map>

namespace {

constexpr const char* kTag = "QOXEventPointRewardScrollLayer";

} // namespace

QOXEventPointRewardScrollLayer::~QOXEventPointRewardScrollLayer()
{
    _pointObserver = nullptr;
}

QOXEventPointRewardScrollLayer* QOXEventPointRewardScrollLayer::createFromCcbi()
{
    return readLayout<QOXEventPointRewardScrollLayer>(kLayoutFile, kLoaderName,
                                                      QOXEventPointRewardScrollLayerLoader::create());
}

bool QOXEventPointRewardScrollLayer::onAssignMember(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node)
{
    // The base gets the first try, so its own member names stay bound; only what it declines is
    // looked up among the four point members.
    if (QOXEventRewardScrollLayer::onAssignMember(target, memberName, node)) {
        return true;
    }
    if (target != this) {
        return false;
    }
    // Each map covers one node type, so a name is bound to a field of the matching class.
    return MemberBinding::bindListed(
        memberName, node, kTag,
        std::map<std::string, engine::RefPtr<engine::Sprite>*>{{"Line", &_line}, {"PointFrame", &_pointFrame}},
        std::map<std::string, engine::RefPtr<engine::Label>*>{{"PointTitle", &_pointTitle}, {"PointNum", &_pointNum}});
}

void QOXEventPointRewardScrollLayer::actionOfBackButton(engine::Ref* /*sender*/, engine::Control::EventType /*event*/)
{
    if (_pointObserver != nullptr) {
        // Passing this with its own type selects the point overload of selectedBackButton, not the
        // base screen's.
        _pointObserver->selectedBackButton(this);
    }
}

void QOXEventPointRewardScrollLayer::setObserver(QOXEventPointRewardScrollLayerObserver* observer)
{
    // Both pointers are set together, so the back control and whatever the base reports reach the
    // same object.
    _pointObserver = observer;
    QOXEventRewardScrollLayer::setObserver(observer);
}

void QOXEventPointRewardScrollLayer::updateLine(const std::string& path)
{
    // Pictures and labels go through shared helpers that take the raw member; the tag names this
    // screen in their log lines.
    QOXEventRewardMemberFill::picture(_line.get(), path, kTag);
}

void QOXEventPointRewardScrollLayer::updatePointFrame(const std::string& path)
{
    QOXEventRewardMemberFill::picture(_pointFrame.get(), path, kTag);
}

void QOXEventPointRewardScrollLayer::updatePointTitle(const std::string& text)
{
    QOXEventRewardMemberFill::text(_pointTitle.get(), text);
}

void QOXEventPointRewardScrollLayer::updatePointNum(const std::string& text)
{
    QOXEventRewardMemberFill::text(_pointNum.get(), text);
}
