/*
 * Builds buttons from their layout description. createNode returns a bare button, and
 * loadProperties then fills it step by step, from the title label to the selector, before the base
 * loader takes the same node and properties. Values come through LayoutProperties, where an absent
 * key is skipped and a malformed one is reported. The checks made here, on font size, backgrounds
 * and event names, end the loading at once, and whatever was set earlier stays on the button.
 */
#include "engine/layout/ControlButtonLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutReader.h"
#include "engine/text/Label.h"
#include "engine/ui/ControlButton.h"

#include <map>
#include <string_view>

namespace engine {

namespace {

using EventType = Control::EventType;
using State = Control::State;

// Matches the exact, case-sensitive name; an unknown one gives nothing, which selectorEvents turns
// into a failure of the whole list.
std::optional<EventType> eventNamed(std::string_view name)
{
    static const std::map<std::string_view, EventType> kEvents = {
        {"touchDown", EventType::TOUCH_DOWN},
        {"dragInside", EventType::DRAG_INSIDE},
        {"dragOutside", EventType::DRAG_OUTSIDE},
        {"dragEnter", EventType::DRAG_ENTER},
        {"dragExit", EventType::DRAG_EXIT},
        {"touchUpInside", EventType::TOUCH_UP_INSIDE},
        {"touchUpOutside", EventType::TOUCH_UP_OUTSIDE},
        {"touchCancel", EventType::TOUCH_CANCEL},
        {"valueChanged", EventType::VALUE_CHANGED},
    };
    auto it = kEvents.find(name);
    if (it == kEvents.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The events of a selector object: its "events" list, or touch-up-inside.
std::optional<EventType> selectorEvents(const JsonNode& selector)
{
    // A selector written as a plain string has no members to look up, so it takes the default
    // event below.
    const JsonNode* events = selector.kind() == JsonNode::Kind::Object ? selector.getItem("events") : nullptr;
    if (events == nullptr) {
        return EventType::TOUCH_UP_INSIDE;
    }
    // An empty list is refused, since it would give a mask of 0 that names no event.
    if (events->kind() != JsonNode::Kind::Array || events->size() == 0) {
        return std::nullopt;
    }
    // Event types are bit flags joined into one mask: ["touchDown", "touchCancel"] gives
    // TOUCH_DOWN | TOUCH_CANCEL, and a name listed twice changes nothing.
    int mask = 0;
    for (const JsonNode* event = events->child(); event != nullptr; event = event->next()) {
        std::optional<std::string> name = LayoutProperties::toString(event);
        std::optional<EventType> type = name ? eventNamed(*name) : std::nullopt;
        if (!type) {
            return std::nullopt;
        }
        mask |= static_cast<int>(*type);
    }
    return static_cast<EventType>(mask);
}

// A title label in the font the name stands for.
Label* titleLabel(const std::string& title, const std::optional<std::string>& font, float fontSize)
{
    Label* label = Label::create();
    const std::string name = font.value_or(Label::DEFAULT_SYSTEM_FONT);
    // The length test keeps the offset from wrapping below zero; it also means a bare ".fnt", with
    // no name before it, is not taken as a bitmap font.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".fnt") == 0) {
        label->setBMFontFilePath(name, Vec2::ZERO, fontSize);
    } else if (Label::isFontFile(name)) {
        label->setTTFConfig(TTFConfig(name, fontSize));
    } else {
        label->setSystemFontName(name);
        label->setSystemFontSize(fontSize);
    }
    label->setString(title);
    return label;
}

// Returns true when the key is absent. A bad entry fails the load, but the states set by entries
// before it keep their new backgrounds.
bool loadBackgrounds(ControlButton* button, LayoutProperties& properties)
{
    const JsonNode* backgrounds = properties.get("backgrounds");
    if (backgrounds == nullptr) {
        return true;
    }
    static const std::map<std::string_view, State> kStates = {{"normal", State::NORMAL},
                                                              {"highlighted", State::HIGH_LIGHTED},
                                                              {"disabled", State::DISABLED},
                                                              {"selected", State::SELECTED}};
    if (backgrounds->kind() != JsonNode::Kind::Object) {
        return properties.fail("backgrounds", "{\"normal\", \"highlighted\", \"disabled\", \"selected\"} images");
    }
    for (const JsonNode* entry = backgrounds->child(); entry != nullptr; entry = entry->next()) {
        auto state = kStates.find(entry->name());
        std::optional<LayoutProperties::Image> image =
            LayoutProperties::toImage(entry, properties.getReader().getRootPath());
        // An unknown state name and an unreadable image value end in the same message, so both are
        // looked up before either is judged.
        if (state == kStates.end() || !image) {
            return properties.fail("backgrounds", "{\"normal\", \"highlighted\", \"disabled\", \"selected\"} images");
        }
        // A missing picture leaves the state without a background of its own.
        if (RefPtr<SpriteFrame> frame = image->loadFrame()) {
            button->setBackgroundSpriteFrameForState(frame.get(), state->second);
        }
    }
    return true;
}

} // namespace

// The loader goes to the autorelease pool, so a caller that keeps it has to retain it.
ControlButtonLoader* ControlButtonLoader::create()
{
    auto* loader = new ControlButtonLoader();
    loader->autorelease();
    return loader;
}

Node* ControlButtonLoader::createNode(Node* parent, LayoutReader* reader)
{
    (void)parent;
    (void)reader;
    return ControlButton::create();
}

bool ControlButtonLoader::loadProperties(Node* node, LayoutProperties& properties)
{
    // createNode is virtual, so a derived loader may have made another kind of node; the cast
    // catches that before any property is read.
    auto* button = dynamic_cast<ControlButton*>(node);
    if (button == nullptr) {
        return properties.failWith("the loader of a control button made a node that is not a ControlButton");
    }
    std::optional<std::string> title = properties.getString("title");
    std::optional<std::string> font = properties.getString("font");
    std::optional<float> fontSize = properties.getFloat("fontSize");
    if (fontSize && *fontSize <= 0.0f) {
        return properties.fail("fontSize", "above 0");
    }
    // One of the three keys is enough to replace the label: "fontSize" 24 alone gives an empty
    // text in the default system font at size 24.
    if (title || font || fontSize) {
        button->setTitleLabelForState(titleLabel(title.value_or(""), font, fontSize.value_or(Label::DEFAULT_FONT_SIZE)),
                                      State::NORMAL);
        button->setTitleForState(title.value_or(""), State::NORMAL);
    }
    if (std::optional<Color3B> color = properties.getColor("titleColor")) {
        button->setTitleColorForState(*color, State::NORMAL);
    }
    if (!loadBackgrounds(button, properties)) {
        return false;
    }
    if (std::optional<Size> preferred = properties.getSize("preferredSize")) {
        button->setPreferredSize(*preferred);
    }
    if (std::optional<bool> zoom = properties.getBool("zoomOnTouchDown")) {
        button->setZoomOnTouchDown(*zoom);
    }
    if (std::optional<bool> enabled = properties.getBool("enabled")) {
        button->setEnabled(*enabled);
    }
    if (std::optional<LayoutProperties::Selector> selector = properties.getSelector("selector")) {
        // The key is known to be present here, because getSelector returned a value. That call
        // checked the name and target only; the event list is checked now.
        std::optional<EventType> events = selectorEvents(*properties.get("selector"));
        if (!events) {
            return properties.fail("selector", "{\"name\", \"target\", \"events\"} with known control event names");
        }
        LayoutReader& reader = properties.getReader();
        // The binding target is the key the game removes its handlers by.
        if (ControlHandler handler = reader.resolveControlSelector(*selector)) {
            button->addTargetWithActionForControlEvents(
                reader.getTargetObject(selector->target),
                [handler](Ref* sender, EventType event) { handler(sender, static_cast<int>(event)); }, *events);
        }
    }
    // A malformed value met by a getter above does not stop the loading; the base loader still
    // runs.
    return NodeLoader::loadProperties(node, properties);
}

} // namespace engine
