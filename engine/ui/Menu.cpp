/*
 * Turns a finger's touch into selecting and activating one of the menu's items, and lays children
 * out around the menu's origin. A touch that begins on an item moves _state from WAITING to
 * TRACKING_TOUCH; the moved, ended and cancelled handlers do nothing in any other state, and the
 * last two return it to WAITING. _selectedItem carries the current item between these calls. The
 * align calls first measure the children with footprint, then position them with placeCentre, so
 * they must be called again after children are added or resized.
 */
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace engine {
namespace {

// The size a child takes in its parent (scale included).
Size footprint(const Node* node)
{
    // A mirrored node has a negative scale but still takes up room, hence the absolute values: 100
    // by 40 at scale (-0.5, 1) gives 50 by 40.
    const Size& size = node->getContentSize();
    return Size(size.width * std::fabs(node->getScaleX()), size.height * std::fabs(node->getScaleY()));
}

// Moves the node so that the middle of its content lands on `centre` (parent space).
void placeCentre(Node* node, const Vec2& centre)
{
    const Size& size = node->getContentSize();
    Vec2 anchor = node->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : node->getAnchorPointInPoints();
    // The scale keeps its sign here, so mirrored nodes land right too. A node 100 wide with its
    // anchor at the left edge gets offset -50 at scale 1 and +50 at scale -1; both cover -50 to 50
    // around centre 0.
    Vec2 offset((anchor.x - size.width / 2.0f) * node->getScaleX(),
                (anchor.y - size.height / 2.0f) * node->getScaleY());
    node->setPosition(centre + offset);
}

} // namespace

Menu* Menu::create()
{
    return createWithArray({});
}

Menu* Menu::createWithItem(MenuItem* item)
{
    return createWithArray({item});
}

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items)
{
    return finishCreate(new (std::nothrow) Menu(), [&](Menu* menu) { return menu->initWithArray(items); });
}

Menu::~Menu() = default;

bool Menu::init()
{
    return initWithArray({});
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items)
{
    if (!Layer::init()) {
        return false;
    }
    Director* director = Director::getInstance();
    setPosition(director->getVisibleOrigin() +
                Vec2(director->getVisibleSize().width / 2.0f, director->getVisibleSize().height / 2.0f));
    int z = 0;
    // z advances only for real items, so list order becomes draw order and a later item wins where
    // two overlap.
    for (MenuItem* item : items) {
        if (item != nullptr) {
            addChild(item, z++);
        }
    }
    _enabled = true;
    _state = State::WAITING;
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool Menu::hasHiddenAncestor() const
{
    for (const Node* node = getParent(); node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return true;
        }
    }
    return false;
}

MenuItem* Menu::getItemAt(const Vec2& worldPoint) const
{
    const std::vector<Node*>& children = getChildren();
    // The last child in draw order is drawn on top, so it is asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        // Hidden and disabled items are passed over rather than blocking, so an enabled item
        // beneath one can still take the touch.
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        if (item->containsWorldPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

MenuItem* Menu::getItemForTouch(const Touch* touch) const
{
    return touch != nullptr ? getItemAt(touch->getLocation()) : nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*)
{
    // The state test turns away a second finger while the first is being tracked.
    if (_state != State::WAITING || !_enabled || !isVisible() || hasHiddenAncestor()) {
        return false;
    }
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem) {
        return false;
    }
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*)
{
    if (_state != State::TRACKING_TOUCH) {
        return;
    }
    // Null when the finger is over no item. Tracking goes on regardless, so sliding back onto an
    // item selects it again.
    MenuItem* current = getItemForTouch(touch);
    if (current == _selectedItem.get()) {
        return;
    }
    if (_selectedItem) {
        _selectedItem->unselected();
    }
    _selectedItem = current;
    if (current != nullptr) {
        current->selected();
    }
}

void Menu::onTouchEnded(Touch*, Event*)
{
    if (_state != State::TRACKING_TOUCH) {
        return;
    }
    // Reset before the callback runs, so a touch that begins during it finds the menu waiting.
    _state = State::WAITING;
    // The item's callback may tear the screen down, menu included.
    RefPtr<Menu> keep(this);
    // A reference of its own, because the callback may remove the item or start a touch that
    // replaces _selectedItem.
    RefPtr<MenuItem> item = _selectedItem;
    if (!item) {
        return;
    }
    item->unselected();
    // An item taken out of the menu while the finger was down does not fire.
    if (item->getParent() == this) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*)
{
    if (_state != State::TRACKING_TOUCH) {
        return;
    }
    // Cancelling clears the highlight without activating; _selectedItem itself stays set, as it
    // does after a normal end.
    _state = State::WAITING;
    if (_selectedItem) {
        _selectedItem->unselected();
    }
}

void Menu::alignItemsVertically()
{
    alignItemsVerticallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    const std::vector<Node*>& children = getChildren();
    // Starting at -padding cancels the one padding too many that the loop adds. Heights 40, 20 and
    // 30 with padding 5 total 100, so top starts at 50 and the centres fall at 30, -5 and -35.
    // Every child counts, hidden ones and those that are not menu items included.
    float height = -padding;
    for (Node* child : children) {
        height += footprint(child).height + padding;
    }
    float top = height / 2.0f;
    for (Node* child : children) {
        const float h = footprint(child).height;
        placeCentre(child, Vec2(0.0f, top - h / 2.0f));
        top -= h + padding;
    }
}

void Menu::alignItemsHorizontally()
{
    alignItemsHorizontallyWithPadding(DEFAULT_PADDING);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    const std::vector<Node*>& children = getChildren();
    float width = -padding;
    for (Node* child : children) {
        width += footprint(child).width + padding;
    }
    // The x axis grows to the right, so the row starts at minus half its width, where the column
    // above starts at plus half its height.
    float left = -width / 2.0f;
    for (Node* child : children) {
        const float w = footprint(child).width;
        placeCentre(child, Vec2(left + w / 2.0f, 0.0f));
        left += w + padding;
    }
}

void Menu::alignItemsInColumns(const std::vector<int>& itemsPerRow, float padding)
{
    alignInLines(itemsPerRow, padding, false);
}

void Menu::alignItemsInRows(const std::vector<int>& itemsPerColumn, float padding)
{
    alignInLines(itemsPerColumn, padding, true);
}

bool Menu::alignInLines(const std::vector<int>& counts, float padding, bool columns)
{
    // Refused before any child is moved, so a bad list leaves the layout as it was.
    if (counts.empty() || std::any_of(counts.begin(), counts.end(), [](int n) { return n <= 0; })) {
        Log::error("Menu", "align: every line needs at least one item");
        return false;
    }
    const std::vector<Node*>& children = getChildren();
    // Cut the children into lines; `along` is the axis the items of one line follow.
    std::vector<std::vector<Node*>> lines;
    std::size_t next = 0;
    for (int count : counts) {
        // Stops once the children run out, so surplus counts make no empty lines that would add
        // padding. Five children with counts 2, 2, 3, 4 give lines of 2, 2 and 1.
        if (next >= children.size()) {
            break;
        }
        std::size_t end = std::min(children.size(), next + static_cast<std::size_t>(count));
        lines.emplace_back(children.begin() + static_cast<std::ptrdiff_t>(next),
                           children.begin() + static_cast<std::ptrdiff_t>(end));
        next = end;
    }
    if (next < children.size()) {
        Log::error("Menu", "align: more items than the line counts hold; the rest keep their places");
    }
    // These two swap the axes, letting one pass of measuring serve both rows and columns.
    auto along = [columns](const Size& s) { return columns ? s.height : s.width; };
    auto across = [columns](const Size& s) { return columns ? s.width : s.height; };

    std::vector<float> thickness;
    float block = -padding;
    for (const auto& line : lines) {
        float thick = 0.0f;
        for (Node* child : line) {
            thick = std::max(thick, across(footprint(child)));
        }
        thickness.push_back(thick);
        block += thick + padding;
    }
    // Rows go from the top down, columns from left to right.
    float lineStart = columns ? -block / 2.0f : block / 2.0f;
    // For two rows 40 and 20 thick with padding 5, block is 65 and lineStart 32.5, so the row
    // centres are 12.5 and -22.5.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineCentre = columns ? lineStart + thickness[i] / 2.0f : lineStart - thickness[i] / 2.0f;
        // Each line is measured by itself, so a short last line is centred rather than lined up
        // with the others.
        float length = -padding;
        for (Node* child : lines[i]) {
            length += along(footprint(child)) + padding;
        }
        // Items of a row go left to right, items of a column from the top down.
        float cursor = columns ? length / 2.0f : -length / 2.0f;
        for (Node* child : lines[i]) {
            const float size = along(footprint(child));
            if (columns) {
                placeCentre(child, Vec2(lineCentre, cursor - size / 2.0f));
                cursor -= size + padding;
            } else {
                placeCentre(child, Vec2(cursor + size / 2.0f, lineCentre));
                cursor += size + padding;
            }
        }
        lineStart = columns ? lineStart + thickness[i] + padding : lineStart - thickness[i] - padding;
    }
    return true;
}

std::string Menu::getDumpExtra() const
{
    return _enabled ? std::string() : std::string(" enabled=0");
}

} // namespace engine
