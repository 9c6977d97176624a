#include "QOX/Common/QOXIncentiveContentsNode.h"

bool QOXIncentiveContentsNode::init()
{
    return KWClippingNodeOfTesselBuilder::init();
}

engine::MenuItemHandler QOXIncentiveContentsNode::onResolveMenuItemSelector(engine::Ref*, const std::string&)
{
    return {};
}

engine::ControlHandler QOXIncentiveContentsNode::onResolveControlSelector(engine::Ref*, const std::string&)
{
    return {};
}
