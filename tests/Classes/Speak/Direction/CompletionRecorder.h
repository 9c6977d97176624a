#pragma once

#include "Core/Layout/KWCCBAnimationManagerDelegate.h"

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

// An ancestor that writes down every completion handed up to it, with the node that played it, as
// the story player hears its stage and window.
class CompletionRecorder : public engine::Node, public KWCCBAnimationManagerDelegate {
public:
    ENGINE_CREATE_FUNC(CompletionRecorder)

    void completedAnimationSequenceNamed(const char* name) override { completedAnimationSequenceNamed(name, this); }
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override
    {
        heard.emplace_back(name != nullptr ? name : "", node);
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto& notice : heard) {
            all.push_back(notice.first);
        }
        return all;
    }

    std::vector<std::pair<std::string, engine::Node*>> heard;
};
