/*
 * Keeps the row of task pictures in step with the updater by polling its count of finished tasks
 * once a frame. Entering the scene rebuilds the items from the task total and starts the first
 * one; from then on update compares the items marked done with the tasks done and moves the
 * statuses forward. The task total and the content size are read on entering, so both must be set
 * by then.
 */
#include "Resource/Update/UpdateTaskProgress.h"

#include "Resource/Update/UpdateProgress.h"

#include <algorithm>

namespace Resource {

UpdateTaskProgress* UpdateTaskProgress::create(UpdateProgress* progress)
{
    return engine::createWithInit<UpdateTaskProgress>(progress);
}

bool UpdateTaskProgress::init(UpdateProgress* progress)
{
    if (!engine::Node::init()) {
        return false;
    }
    _progress = progress;
    return true;
}

void UpdateTaskProgress::onEnter()
{
    engine::Node::onEnter();
    initItems(_progress != nullptr ? _progress->getTaskTotal() : 0);
    placeItems(getContentSize());
    if (!_items.empty()) {
        _items.front().setStatus(UpdateTaskProgressItem::STATUS_IN_PROGRESS);
    }
    scheduleUpdate();
}

void UpdateTaskProgress::onExit()
{
    unscheduleUpdate();
    engine::Node::onExit();
}

void UpdateTaskProgress::initItems(int count)
{
    for (const UpdateTaskProgressItem& item : _items) {
        // The pictures are children of this node, so clearing the items alone would leave the old
        // ones on screen.
        item.getPicture()->removeFromParent();
    }
    _items.clear();
    for (const UpdateTaskProgressItemSource::Config& config : UpdateTaskProgressItemSource::createItemConfig(count)) {
        _items.emplace_back(config, this);
    }
}

void UpdateTaskProgress::placeItems(const engine::Size& size)
{
    // Dividing by one more than the count leaves a margin at both ends and never divides by zero:
    // width 400 with 3 items gives x = 100, 200 and 300.
    const float step = size.width / static_cast<float>(_items.size() + 1);
    for (std::size_t k = 0; k < _items.size(); ++k) {
        engine::Sprite* picture = _items[k].getPicture();
        const UpdateTaskProgressItemSource::Config& config = _items[k].getConfig();
        picture->setPosition(
            engine::Vec2(static_cast<float>(k + 1) * step + config.offsetX, config.offsetY * picture->getScaleY()));
    }
}

void UpdateTaskProgress::update(float)
{
    if (_progress == nullptr) {
        return;
    }
    const int tasksDone = std::max(_progress->getTasksDone(), 0);
    const auto itemsDone = std::count_if(_items.begin(), _items.end(), [](const UpdateTaskProgressItem& item) {
        return item.getStatus() == UpdateTaskProgressItem::STATUS_DONE;
    });
    if (itemsDone >= tasksDone) {
        return;
    }
    const std::size_t done = static_cast<std::size_t>(tasksDone);
    // Finished tasks take indexes 0 to done - 1, so index done is the one now running: with 2 of 4
    // done, item 2 starts to pulse and items 0 and 1 turn done. After the last task there is no
    // such item.
    if (done < _items.size()) {
        _items[done].setStatus(UpdateTaskProgressItem::STATUS_IN_PROGRESS);
    }
    for (std::size_t k = 0; k < std::min(done, _items.size()); ++k) {
        _items[k].setStatus(UpdateTaskProgressItem::STATUS_DONE);
    }
}

} // namespace Resource
