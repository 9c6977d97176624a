#pragma once

#include "Core/Widget/KWClippingNodeOfTesselBuilder.h"
#include "QOX/Common/QOXIncentiveNode.h"

#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"

#include <string>

// A reward's showcase page: a rectangle-clipping node read from a layout file that binds its own
// members, has no buttons of its own, and is filled once from its reward's entry.
class QOXIncentiveContentsNode : public KWClippingNodeOfTesselBuilder,
                                 public engine::MemberVariableAssigner,
                                 public engine::SelectorResolver {
public:
    bool init() override;

    // The pages resolve no selectors.
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    using KWClippingNodeOfTesselBuilder::update;
    // Fills the page from the entry; nothing when its record is not of the page's kind.
    virtual void update(const QOXIncentiveNode::Config& config) = 0;
};
