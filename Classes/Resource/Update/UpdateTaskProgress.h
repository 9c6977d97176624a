#pragma once

#include "Resource/Update/UpdateTaskProgressItem.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <vector>

namespace Resource {

class UpdateProgress;

// The row of task pictures on the update screen, one picture per task, evenly spread over the
// node's width; each lights up as its task finishes.
class UpdateTaskProgress : public engine::Node {
public:
    // The progress is not owned (the updater's); null shows no pictures.
    static UpdateTaskProgress* create(UpdateProgress* progress);
    bool init(UpdateProgress* progress);

    // Builds one picture per task, lays them out over the content size, sets the first running.
    void onEnter() override;
    void onExit() override;
    // Follows the tasks done.
    void update(float dt) override;

    // Replaces the pictures with `count` new ones.
    void initItems(int count);
    // Item k (from 0) of n at x = (k + 1) x width / (n + 1) plus its offset, y = its offset
    // times its height scale.
    void placeItems(const engine::Size& size);

    const std::vector<UpdateTaskProgressItem>& getItems() const { return _items; }

    std::string getDumpClassName() const override { return "UpdateTaskProgress"; }

private:
    UpdateProgress* _progress = nullptr;
    std::vector<UpdateTaskProgressItem> _items;
};

} // namespace Resource
