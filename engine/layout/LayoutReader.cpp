/*
 * Builds a tree of nodes from a JSON layout document, including the nested documents that node
 * loaders ask for, in two phases. The building phase parses a document, reads its timelines and
 * then makes nodes from the root down, with the loaders taking their properties through
 * LayoutProperties. Its results wait in member state shared by nested reads: a stack of open
 * documents, the completed documents and the pending nodes. Once the top document is built, the
 * finishing phase resolves callbacks, creates animation managers, assigns members, tells listeners
 * and starts auto-play. A top document that cannot be built ends the read before that second
 * phase.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/json/JsonParser.h"
#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/NodeLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "LayoutReader";

using Property = AnimationTrack::Property;
using EaseType = AnimationTrack::EaseType;

// Matches the name exactly, including case, so "Position" finds nothing. The file's word for
// Property::Frame is "image"; "frame" is not a known name here. The caller turns an empty result
// into a failed read.
std::optional<Property> propertyNamed(std::string_view name)
{
    static const std::map<std::string_view, Property> kProperties = {
        {"position", Property::Position}, {"scale", Property::Scale}, {"rotation", Property::Rotation},
        {"opacity", Property::Opacity},   {"color", Property::Color}, {"visible", Property::Visible},
        {"image", Property::Frame},
    };
    auto it = kProperties.find(name);
    if (it == kProperties.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The easing of a keyframe: a name, or {"type": name} with "rate" (the ease curves, 2 when not
// given) or "period" (the elastic curves, 0.3 when not given). Linear when absent.
std::optional<AnimationTrack::Easing> readEasing(const JsonNode* value)
{
    // Built once, on the first call. The keys are views of string literals, which last as long as
    // the program, so the map needs no copies of the names.
    static const std::map<std::string_view, EaseType> kTypes = {
        {"instant", EaseType::Instant},
        {"linear", EaseType::Linear},
        {"easeIn", EaseType::EaseIn},
        {"easeOut", EaseType::EaseOut},
        {"easeInOut", EaseType::EaseInOut},
        {"sineIn", EaseType::SineIn},
        {"sineOut", EaseType::SineOut},
        {"sineInOut", EaseType::SineInOut},
        {"exponentialIn", EaseType::ExponentialIn},
        {"exponentialOut", EaseType::ExponentialOut},
        {"exponentialInOut", EaseType::ExponentialInOut},
        {"backIn", EaseType::BackIn},
        {"backOut", EaseType::BackOut},
        {"backInOut", EaseType::BackInOut},
        {"elasticIn", EaseType::ElasticIn},
        {"elasticOut", EaseType::ElasticOut},
        {"elasticInOut", EaseType::ElasticInOut},
        {"bounceIn", EaseType::BounceIn},
        {"bounceOut", EaseType::BounceOut},
        {"bounceInOut", EaseType::BounceInOut},
    };
    AnimationTrack::Easing easing;
    if (value == nullptr) {
        return easing;
    }
    // Both forms come down to one name value here. An object without "type", or a type that is not
    // a string, gives no name and is rejected below just like an unknown one.
    const JsonNode* typeValue = value->kind() == JsonNode::Kind::Object ? value->getItem("type") : value;
    std::optional<std::string> name = LayoutProperties::toString(typeValue);
    auto it = name ? kTypes.find(*name) : kTypes.end();
    if (it == kTypes.end()) {
        return std::nullopt;
    }
    easing.type = it->second;
    const bool elastic = easing.type == EaseType::ElasticIn || easing.type == EaseType::ElasticOut ||
                         easing.type == EaseType::ElasticInOut;
    // The default is set before the object form is looked at, so a plain "easeIn" gets 2 and a
    // plain "elasticOut" gets 0.3.
    easing.option = elastic ? 0.3f : 2.0f;
    if (value->kind() == JsonNode::Kind::Object) {
        // Only the key that belongs to the curve is looked up. {"type": "elasticOut", "period":
        // 0.5} gives 0.5, while {"type": "elasticOut", "rate": 3} keeps 0.3 because "rate" is not
        // read for elastic curves. Zero, a negative number or a value that is no number rejects
        // the whole easing.
        if (const JsonNode* option = value->getItem(elastic ? "period" : "rate")) {
            std::optional<float> number = LayoutProperties::toFloat(option);
            if (!number || *number <= 0.0f) {
                return std::nullopt;
            }
            easing.option = *number;
        }
    }
    return easing;
}

// A keyframe value of the property, in points for positions.
std::optional<AnimationTrack::Sample> readSample(Property property, const JsonNode* value,
                                                 const LayoutProperties::PositionType& positionType,
                                                 const Size& parentSize, const std::string& rootPath)
{
    // One Sample type serves every property, and each case fills only the fields its property
    // uses: x and y for position and scale, x alone for rotation and opacity, x, y and z for
    // color, flag for visibility. Code that reads a sample has to know the property of its track.
    AnimationTrack::Sample sample;
    switch (property) {
    case Property::Position: {
        std::optional<Vec2> position = LayoutProperties::toPositionValue(value);
        if (!position) {
            return std::nullopt;
        }
        // Converted once, at load time, with the parent size of that moment. The track holds plain
        // points from here on, so a later resize of the parent does not move its keyframes.
        const Vec2 points = positionType.toPoints(*position, parentSize);
        sample.x = points.x;
        sample.y = points.y;
        return sample;
    }
    case Property::Scale: {
        std::optional<Vec2> scale = LayoutProperties::toScale(value);
        if (!scale) {
            return std::nullopt;
        }
        sample.x = scale->x;
        sample.y = scale->y;
        return sample;
    }
    case Property::Rotation: {
        std::optional<float> rotation = LayoutProperties::toFloat(value);
        if (!rotation) {
            return std::nullopt;
        }
        sample.x = *rotation;
        return sample;
    }
    case Property::Opacity: {
        std::optional<std::uint8_t> opacity = LayoutProperties::toOpacity(value);
        if (!opacity) {
            return std::nullopt;
        }
        sample.x = *opacity;
        return sample;
    }
    case Property::Color: {
        std::optional<Color3B> color = LayoutProperties::toColor(value);
        if (!color) {
            return std::nullopt;
        }
        // The channels stay on the 0 to 255 scale: [255, 128, 0] becomes x = 255, y = 128, z = 0.
        sample.x = color->r;
        sample.y = color->g;
        sample.z = color->b;
        return sample;
    }
    case Property::Visible: {
        std::optional<bool> visible = LayoutProperties::toBool(value);
        if (!visible) {
            return std::nullopt;
        }
        sample.flag = *visible;
        return sample;
    }
    case Property::Frame: {
        std::optional<LayoutProperties::Image> image = LayoutProperties::toImage(value, rootPath);
        if (!image) {
            return std::nullopt;
        }
        // A missing picture keeps the keyframe, which then changes nothing.
        sample.frame = image->loadFrame();
        // The names are kept beside the loaded frame, so the sample still tells which picture was
        // meant when the frame is null.
        sample.imageFile = image->file;
        sample.frameName = image->frame;
        return sample;
    }
    }
    // Reached only if the property is a value that no case above handles; the caller then reports
    // a value of the wrong form.
    return std::nullopt;
}

// The declared type decides which converter runs, and the value is not coerced to fit: type "int"
// with the value 2.5 gives nothing, because toInt refuses fractions. An unknown type name falls
// through to the same empty result, so the caller has one failure to report for both.
std::optional<Value> readCustomValue(std::string_view type, const JsonNode* value)
{
    if (type == "int") {
        if (std::optional<int> number = LayoutProperties::toInt(value)) {
            return Value(*number);
        }
    } else if (type == "float") {
        if (std::optional<float> number = LayoutProperties::toFloat(value)) {
            return Value(*number);
        }
    } else if (type == "bool") {
        if (std::optional<bool> flag = LayoutProperties::toBool(value)) {
            return Value(*flag);
        }
    } else if (type == "string") {
        if (std::optional<std::string> text = LayoutProperties::toString(value)) {
            return Value(*text);
        }
    }
    return std::nullopt;
}

// Sets a variable for the length of a scope and puts its old value back at the end.
template <typename T> class ScopedValue {
public:
    // The old value is moved into _saved in the same step that installs the new one. The variable
    // must outlive this object, since the destructor writes to it.
    ScopedValue(T& variable, T value) : _variable(variable), _saved(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { _variable = std::move(_saved); }
    // A copy would put the old value back a second time, at the end of its own scope.
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& _variable;
    T _saved;
};

// Makes one step of the paths shown in error messages: indexed("root", "children", 2) gives
// "root/children[2]".
std::string indexed(const std::string& path, const char* list, int index)
{
    return path + "/" + list + "[" + std::to_string(index) + "]";
}

} // namespace

// What is gathered about one layout file between its opening and finishRead. The root is a plain
// pointer; during a successful read the pending entry of that node keeps it alive. The manager is
// empty until finishRead creates it and moves the sequences into it.
struct LayoutReader::Document {
    std::string name;
    Node* root = nullptr;
    std::vector<AnimationSequence> sequences;
    int autoPlayId = AnimationSequence::NO_SEQUENCE;
    RefPtr<AnimationManager> manager;
};

// A finished node together with the work that must wait until the whole read has succeeded. The
// document root is stored here because the stack of open documents is already empty when bindNode
// runs. memberName and memberTarget mean something only when hasMember is true.
struct LayoutReader::PendingNode {
    RefPtr<Node> node;
    RefPtr<NodeLoader> loader;
    Node* documentRoot = nullptr;
    bool hasMember = false;
    std::string memberName;
    BindingTarget memberTarget = BindingTarget::DocumentRoot;
    std::vector<std::pair<std::string, Value>> customProperties;
};

// A null library selects the shared one. The other three may be null: each use of them checks
// first and then relies on the target object or the node alone.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberVariableAssigner* memberAssigner,
                           SelectorResolver* selectorResolver, NodeLoaderListener* listener)
    : _library(library ? library : NodeLoaderLibrary::getInstance()), _memberAssigner(memberAssigner),
      _selectorResolver(selectorResolver), _listener(listener)
{
}

// Defined here, where Document and PendingNode are complete types; the containers that hold them
// could not be destroyed where they are only declared.
LayoutReader::~LayoutReader() = default;

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Ref* owner, const Size& parentSize)
{
    if (file.empty()) {
        Log::error(kTag, "readNodeGraphFromFile: no file name");
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        Log::writef(LogLevel::Error, kTag, "cannot read %s: no such file", file.c_str());
        return nullptr;
    }
    // A file that exists but cannot be read is logged by FileUtils.
    Data data = files->getDataFromFile(file);
    if (data.isNull()) {
        return nullptr;
    }
    return readTopLevel(data, file, owner, parentSize);
}

// The data has no file name, so a fixed phrase takes its place in log messages.
Node* LayoutReader::readNodeGraphFromData(const Data& data, Ref* owner, const Size& parentSize)
{
    return readTopLevel(data, "layout data", owner, parentSize);
}

// Gives the root of the innermost open document, so inside a nested file it is that file's root
// and not the outer one. It is null between reads, during finishRead, and until the first node of
// a document has been made.
Node* LayoutReader::getDocumentRoot() const
{
    return _openDocuments.empty() ? nullptr : _openDocuments.back()->root;
}

// The target object is asked first, and the reader's own resolver only if that gives no handler.
// Loaders must call this during the building phase, because the owner and the open documents it
// looks up are gone after the read. A missing handler is logged as a warning and does not fail the
// read. A null target is simply passed over by the cast, but it still reaches the reader's
// resolver.
MenuItemHandler LayoutReader::resolveMenuItemSelector(const LayoutProperties::Selector& selector)
{
    Ref* target = getTargetObject(selector.target);
    MenuItemHandler handler;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
        handler = resolver->onResolveMenuItemSelector(target, selector.name);
    }
    if (!handler && _selectorResolver != nullptr) {
        handler = _selectorResolver->onResolveMenuItemSelector(target, selector.name);
    }
    if (!handler) {
        Log::writef(LogLevel::Warning, kTag, "no handler for the menu item selector \"%s\"", selector.name.c_str());
    }
    return handler;
}

// Follows the same order as resolveMenuItemSelector: target, then the reader's resolver, then a
// warning and an empty handler.
ControlHandler LayoutReader::resolveControlSelector(const LayoutProperties::Selector& selector)
{
    Ref* target = getTargetObject(selector.target);
    ControlHandler handler;
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) {
        handler = resolver->onResolveControlSelector(target, selector.name);
    }
    if (!handler && _selectorResolver != nullptr) {
        handler = _selectorResolver->onResolveControlSelector(target, selector.name);
    }
    if (!handler) {
        Log::writef(LogLevel::Warning, kTag, "no handler for the control selector \"%s\"", selector.name.c_str());
    }
    return handler;
}

// Reads another file into the read already in progress. Its nodes and its document join the lists
// of the outer read, so their members, callbacks and managers are settled later by the one
// finishRead. The returned node is held by its pending entry until the read ends; a caller that
// wants it longer must add it to a parent or retain it.
Node* LayoutReader::readNestedFile(const std::string& file, const Size& parentSize)
{
    if (!_reading) {
        Log::error(kTag, "readNestedFile: only node loaders call this, while a file is read");
        return nullptr;
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        fail("the nested layout file " + file + " does not exist");
        return nullptr;
    }
    Data data = files->getDataFromFile(file);
    if (data.isNull()) {
        fail("the nested layout file " + file + " cannot be read");
        return nullptr;
    }
    return readDocument(data, file, parentSize);
}

// Keeps the first message only. The first one comes from the place nearest the cause, and the
// callers above it often add a general one while they unwind, such as "its loader refused its
// properties". The constant false result lets a reading method end with return fail(...).
bool LayoutReader::fail(const std::string& message)
{
    if (!_error.empty()) {
        return false;
    }
    // The outermost file is named by the log line in readTopLevel, so a document name is added
    // only for nested files. A message from one could read: in button.json, root/children[1]
    // (Sprite): the node takes no children.
    if (_openDocuments.size() > 1) {
        _error = "in " + _openDocuments.back()->name + ", ";
    }
    _error += (_nodePath.empty() ? std::string("document") : _nodePath) + ": " + message;
    return false;
}

Node* LayoutReader::readTopLevel(const Data& data, const std::string& name, Ref* owner, const Size& parentSize)
{
    // Loaders and listeners run while a read is in progress and could call back into this reader.
    // A second top-level read would clear the lists the first one still uses, so it is refused
    // before any state is touched.
    if (_reading) {
        Log::writef(LogLevel::Error, kTag, "cannot read %s: this reader is reading another file", name.c_str());
        return nullptr;
    }
    _reading = true;
    _owner = owner;
    _error.clear();
    _nodePath.clear();
    _animationManager.reset();
    // A zero parent size stands for the window size, which then is what percentages and corners of
    // the root refer to.
    const Size size = parentSize == Size::ZERO ? Director::getInstance()->getWinSize() : parentSize;

    // This reference must be taken before the pending nodes are cleared below, since they hold the
    // other references made by this read.
    RefPtr<Node> root(readDocument(data, name, size));
    // Only a complete tree is finished. After a failure no member is assigned, no listener is
    // called and no timeline starts, so owners never get pointers into a half-built tree.
    if (root) {
        finishRead();
    } else {
        Log::writef(LogLevel::Error, kTag, "cannot read %s: %s", name.c_str(), _error.c_str());
    }

    // Drops what the read held: node and loader references, documents and their managers. The top
    // document's manager stays reachable through _animationManager. _reading is reset last, so the
    // reader takes no new read while this state is being torn down.
    _pendingNodes.clear();
    _documents.clear();
    _openDocuments.clear();
    _loading = nullptr;
    _owner = nullptr;
    _reading = false;
    // The loaders made the nodes autoreleased, so the root outlives the reference held here.
    return root.get();
}

Node* LayoutReader::readDocument(const Data& data, const std::string& name, const Size& parentSize)
{
    // Tested before the document is pushed, so at most kMaxNestingDepth documents are open at
    // once, the top one included. This also ends the recursion of a file that nests itself. The
    // failure is reported against the node that asked for the file, because the new document is
    // not open yet.
    if (static_cast<int>(_openDocuments.size()) >= kMaxNestingDepth) {
        fail("layout files nest deeper than " + std::to_string(kMaxNestingDepth) + " levels");
        return nullptr;
    }
    auto document = std::make_unique<Document>();
    document->name = name;
    _openDocuments.push_back(document.get());
    RefPtr<Node> root = buildDocument(data, *document, parentSize);
    // Popped on success and on failure alike, so that getDocumentRoot and fail refer to the
    // enclosing document again.
    _openDocuments.pop_back();
    if (!root) {
        return nullptr;
    }
    // A document is added once it is complete, so nested documents stand before the one that
    // contains them and the top document comes last. finishRead relies on this order.
    _documents.push_back(std::move(document));
    return root.get();
}

RefPtr<Node> LayoutReader::buildDocument(const Data& data, Document& document, const Size& parentSize)
{
    // Paths start afresh inside each document. The path of the node that asked for a nested file
    // comes back when this scope ends, so later messages about that node are right again.
    ScopedValue<std::string> nodePath(_nodePath, std::string());
    const std::string_view text(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    // The nodes read below are plain pointers into this tree, so the shared pointer has to stay
    // alive until buildNode has returned.
    std::shared_ptr<const JsonNode> json = JsonParser::parse(text);
    if (!json) {
        fail("not a JSON document");
        return {};
    }
    if (json->kind() != JsonNode::Kind::Object) {
        fail("the document must be a JSON object");
        return {};
    }
    const JsonNode* root = json->getItem("root");
    if (root == nullptr) {
        fail("the document has no \"root\" node");
        return {};
    }
    // Timelines come before nodes because readAnimations looks up each timeline by name in
    // document.sequences and adds the node's tracks to it.
    if (!readTimelines(json->getItem("timelines"), document)) {
        return {};
    }
    return buildNode(*root, nullptr, parentSize, "root");
}

// Fills document.sequences with timelines that have events but no tracks yet; tracks follow as the
// nodes are built. A document without timelines is valid and still gets a manager in finishRead.
bool LayoutReader::readTimelines(const JsonNode* timelines, Document& document)
{
    if (timelines == nullptr) {
        return true;
    }
    if (timelines->kind() != JsonNode::Kind::Array) {
        return fail("\"timelines\" must be a list");
    }
    int index = 0;
    for (const JsonNode* timeline = timelines->child(); timeline != nullptr; timeline = timeline->next(), ++index) {
        _nodePath = "timelines[" + std::to_string(index) + "]";
        if (timeline->kind() != JsonNode::Kind::Object) {
            return fail("a timeline must be an object");
        }
        std::optional<std::string> name = LayoutProperties::toString(timeline->getItem("name"));
        if (!name || name->empty()) {
            return fail("a timeline needs a \"name\"");
        }
        const JsonNode* idValue = timeline->getItem("id");
        // Without an "id" the position in the list is used, so the third timeline gets 2. Such an
        // id can clash with a written one: if the first timeline has "id": 1 and the second has
        // none, both are 1 and the check below fails the read. A negative id is refused because
        // NO_SEQUENCE lies below 0.
        std::optional<int> id = idValue ? LayoutProperties::toInt(idValue) : std::optional<int>(index);
        if (!id || *id < 0) {
            return fail("'id' must be a whole number not below 0");
        }
        std::optional<float> duration = LayoutProperties::toFloat(timeline->getItem("duration"));
        if (!duration || *duration < 0.0f) {
            return fail("'duration' must be a number of seconds not below 0");
        }
        const JsonNode* chainedValue = timeline->getItem("chainedId");
        // Only the form and the range are checked at this point, since a chained id may belong to
        // a timeline further down the list.
        std::optional<int> chained =
            chainedValue ? LayoutProperties::toInt(chainedValue) : std::optional<int>(AnimationSequence::NO_SEQUENCE);
        if (!chained || *chained < AnimationSequence::NO_SEQUENCE) {
            return fail("'chainedId' must be a timeline id, or -1 for none");
        }
        const JsonNode* autoPlayValue = timeline->getItem("autoPlay");
        std::optional<bool> autoPlay =
            autoPlayValue ? LayoutProperties::toBool(autoPlayValue) : std::optional<bool>(false);
        if (!autoPlay) {
            return fail("'autoPlay' must be true or false");
        }
        for (const AnimationSequence& other : document.sequences) {
            if (other.getName() == *name || other.getSequenceId() == *id) {
                return fail("two timelines have the name \"" + *name + "\" or the id " + std::to_string(*id));
            }
        }
        if (*autoPlay) {
            // Ids are never NO_SEQUENCE, so any other value here means that an earlier timeline
            // has already claimed auto-play.
            if (document.autoPlayId != AnimationSequence::NO_SEQUENCE) {
                return fail("only one timeline may auto-play");
            }
            document.autoPlayId = *id;
        }
        AnimationSequence sequence(*name, *id, *duration, *chained);
        if (!readTimelineEvents(*timeline, sequence)) {
            return false;
        }
        document.sequences.push_back(std::move(sequence));
    }
    _nodePath.clear();
    return true;
}

bool LayoutReader::readTimelineEvents(const JsonNode& timeline, AnimationSequence& sequence)
{
    if (const JsonNode* callbacks = timeline.getItem("callbacks")) {
        if (callbacks->kind() != JsonNode::Kind::Array) {
            return fail("'callbacks' must be a list");
        }
        for (const JsonNode* item = callbacks->child(); item != nullptr; item = item->next()) {
            std::optional<float> time = LayoutProperties::toFloat(item->getItem("time"));
            // The name and target of a callback stand in the same object as its time, so the whole
            // item is read as a selector.
            std::optional<LayoutProperties::Selector> selector =
                item->kind() == JsonNode::Kind::Object ? LayoutProperties::toSelector(item) : std::nullopt;
            if (!time || *time < 0.0f || !selector) {
                return fail("a callback must be {\"time\", \"name\", \"target\"} with a time not below 0");
            }
            // The handler is left empty here. A target may be the document root, which does not
            // exist yet while timelines are read, so resolveCallbacks fills it in during
            // finishRead.
            sequence.addCallback(AnimationSequence::Callback{*time, selector->name, selector->target, {}});
        }
    }
    if (const JsonNode* sounds = timeline.getItem("sounds")) {
        if (sounds->kind() != JsonNode::Kind::Array) {
            return fail("'sounds' must be a list");
        }
        for (const JsonNode* item = sounds->child(); item != nullptr; item = item->next()) {
            SoundKeyframe sound;
            std::optional<float> time = LayoutProperties::toFloat(item->getItem("time"));
            std::optional<std::string> file = LayoutProperties::toString(item->getItem("file"));
            bool ok = time && *time >= 0.0f && file && !file->empty();
            // These three are optional. An absent key leaves the default of SoundKeyframe in
            // place, while a key that is present with something other than a number makes the
            // whole sound invalid.
            for (auto [key, field] : {std::pair{"pitch", &sound.pitch}, {"pan", &sound.pan}, {"gain", &sound.gain}}) {
                if (const JsonNode* value = item->getItem(key)) {
                    std::optional<float> number = LayoutProperties::toFloat(value);
                    ok = ok && number.has_value();
                    *field = number.value_or(*field);
                }
            }
            if (!ok) {
                return fail(
                    "a sound must be {\"time\", \"file\", \"pitch\", \"pan\", \"gain\"} with a time not below 0");
            }
            sound.time = *time;
            sound.file = *file;
            sequence.addSound(std::move(sound));
        }
    }
    return true;
}

RefPtr<Node> LayoutReader::buildNode(const JsonNode& description, Node* parent, const Size& parentSize,
                                     const std::string& path)
{
    // Restores the caller's path on every way out, so after a child is built, messages name the
    // parent again.
    ScopedValue<std::string> nodePath(_nodePath, path);
    std::optional<std::string> className = description.kind() == JsonNode::Kind::Object
                                               ? LayoutProperties::toString(description.getItem("class"))
                                               : std::nullopt;
    if (!className || className->empty()) {
        fail("a node must be an object with a \"class\"");
        return {};
    }
    // The class name is added for messages only. Children are built from the bare path, which
    // gives "root/children[0]/children[2] (Label)" and not a class at every step.
    _nodePath = path + " (" + *className + ")";
    PendingNode pending;
    pending.loader = _library->getNodeLoader(*className);
    if (!pending.loader) {
        fail("no node loader is registered for the class");
        return {};
    }
    pending.node = createNode(*pending.loader, description, parent, parentSize);
    if (!pending.node) {
        return {};
    }
    pending.documentRoot = getDocumentRoot();
    // The order matters: bindings and animations need the node with its own properties loaded, and
    // the children are read last, into the node that the loader chooses for them. That may be
    // another node than the one built here, or null if the loader takes no children.
    if (!readBindings(description, pending) || !readAnimations(description, pending.node.get(), parentSize) ||
        !readChildren(description, pending.loader->getChildParent(pending.node.get()), path)) {
        return {};
    }
    // A fresh object, so ok() reports only the faults found during onChildrenLoaded; those of
    // loadProperties were already checked in createNode.
    LayoutProperties properties(description, *this, parentSize);
    if (!pending.loader->onChildrenLoaded(pending.node.get(), properties) || !properties.ok()) {
        fail("its loader refused its children");
        return {};
    }
    // Taken before the move below, which leaves pending.node empty.
    RefPtr<Node> node = pending.node;
    // Added after the children, and after any nested file its loader read, so bindNode handles a
    // node later than everything below it. A listener can therefore count on the descendants
    // having been bound first.
    _pendingNodes.push_back(std::move(pending));
    return node;
}

RefPtr<Node> LayoutReader::createNode(NodeLoader& loader, const JsonNode& description, Node* parent,
                                      const Size& parentSize)
{
    LayoutProperties properties(description, *this, parentSize);
    // Points _loading at this node's properties while its loader creates and fills it. A nested
    // file read inside those calls builds nodes of its own; the scope gives the outer properties
    // back after each of them.
    ScopedValue<LayoutProperties*> loading(_loading, &properties);
    RefPtr<Node> node(loader.createNode(parent, this));
    if (!node) {
        fail("its loader made no node");
        return {};
    }
    Document& document = *_openDocuments.back();
    // Nodes are made from the top down, so the first node of a document is its root. It is
    // recorded before its properties are loaded, so that a selector aimed at the document root can
    // be resolved even by the root itself.
    if (document.root == nullptr) {
        document.root = node.get();
    }
    // A custom loader may refuse without saying why; fail keeps the first reason.
    if (!loader.loadProperties(node.get(), properties) || !properties.ok()) {
        fail("its loader refused its properties");
        return {};
    }
    return node;
}

// Only checks and stores the bindings. They are applied by bindNode, so a fault found later in the
// file leaves the owner untouched.
bool LayoutReader::readBindings(const JsonNode& description, PendingNode& pending)
{
    if (const JsonNode* member = description.getItem("member")) {
        std::optional<LayoutProperties::Selector> binding =
            member->kind() == JsonNode::Kind::Object ? LayoutProperties::toSelector(member) : std::nullopt;
        if (!binding) {
            return fail("'member' must be {\"name\", \"target\"} with a target of \"owner\" or \"root\"");
        }
        pending.hasMember = true;
        pending.memberName = binding->name;
        pending.memberTarget = binding->target;
    }
    const JsonNode* custom = description.getItem("customProperties");
    if (custom == nullptr) {
        return true;
    }
    if (custom->kind() != JsonNode::Kind::Array) {
        return fail("'customProperties' must be a list");
    }
    for (const JsonNode* item = custom->child(); item != nullptr; item = item->next()) {
        std::optional<std::string> name = LayoutProperties::toString(item->getItem("name"));
        std::optional<std::string> type = LayoutProperties::toString(item->getItem("type"));
        std::optional<Value> value = type ? readCustomValue(*type, item->getItem("value")) : std::nullopt;
        if (!name || name->empty() || !value) {
            return fail("a custom property must be {\"name\", \"type\", \"value\"} with a type of \"int\", \"float\", "
                        "\"bool\" or \"string\" and a value of that type");
        }
        pending.customProperties.emplace_back(*name, std::move(*value));
    }
    return true;
}

bool LayoutReader::readAnimations(const JsonNode& description, Node* node, const Size& parentSize)
{
    const JsonNode* animations = description.getItem("animations");
    if (animations == nullptr) {
        return true;
    }
    if (animations->kind() != JsonNode::Kind::Object) {
        return fail("'animations' must map timeline names to animated properties");
    }
    // Keyframed positions use the corner and units of the node's own position.
    const JsonNode* position = description.getItem("position");
    const LayoutProperties::PositionType positionType =
        LayoutProperties::toPositionType(position).value_or(LayoutProperties::PositionType{});
    Document& document = *_openDocuments.back();
    // The tracks end up in a manager that finishRead attaches to the document root as a component.
    // A track that retained the root would close a cycle and keep both alive, so tracks retain
    // every node except the root.
    const bool retainNode = node != document.root;
    for (const JsonNode* timeline = animations->child(); timeline != nullptr; timeline = timeline->next()) {
        // Timeline names are unique within a document, as readTimelines checked, so the first
        // match is the only one. No sequence is added while nodes are built, so the iterator stays
        // valid.
        auto sequence = std::find_if(document.sequences.begin(), document.sequences.end(),
                                     [&](const AnimationSequence& s) { return s.getName() == timeline->name(); });
        if (sequence == document.sequences.end()) {
            return fail("it animates the unknown timeline \"" + std::string(timeline->name()) + "\"");
        }
        if (timeline->kind() != JsonNode::Kind::Object) {
            return fail("the animation of \"" + std::string(timeline->name()) +
                        "\" must map property names to keyframes");
        }
        for (const JsonNode* keyframes = timeline->child(); keyframes != nullptr; keyframes = keyframes->next()) {
            std::optional<Property> property = propertyNamed(keyframes->name());
            if (!property) {
                return fail("\"" + std::string(keyframes->name()) + "\" is not a property timelines animate");
            }
            // Catches a property key that is repeated inside one timeline, and also a timeline
            // name that is repeated in "animations", since both lead to the same sequence.
            if (sequence->hasTrack(node, *property)) {
                return fail("\"" + std::string(keyframes->name()) + "\" is animated twice in \"" +
                            std::string(timeline->name()) + "\"");
            }
            AnimationTrack track(node, *property, retainNode);
            if (!readTrack(*keyframes, track, positionType, parentSize)) {
                return false;
            }
            sequence->addTrack(std::move(track));
        }
    }
    return true;
}

bool LayoutReader::readTrack(const JsonNode& keyframes, AnimationTrack& track,
                             const LayoutProperties::PositionType& positionType, const Size& parentSize)
{
    const std::string what = "the \"" + std::string(keyframes.name()) + "\" keyframes";
    // An empty list is refused too, so a track read from the file has at least one keyframe.
    if (keyframes.kind() != JsonNode::Kind::Array || keyframes.size() == 0) {
        return fail(what + " must be a list of {\"time\", \"value\", \"easing\"}");
    }
    for (const JsonNode* item = keyframes.child(); item != nullptr; item = item->next()) {
        std::optional<float> time = LayoutProperties::toFloat(item->getItem("time"));
        if (!time || *time < 0.0f) {
            return fail(what + " need times not below 0");
        }
        std::optional<AnimationTrack::Sample> value =
            readSample(track.getProperty(), item->getItem("value"), positionType, parentSize, _rootPath);
        if (!value) {
            return fail(what + " have a value of the wrong form");
        }
        std::optional<AnimationTrack::Easing> easing = readEasing(item->getItem("easing"));
        if (!easing) {
            return fail(what + " have an unknown easing");
        }
        track.addKeyframe(AnimationTrack::Keyframe{*time, std::move(*value), *easing});
    }
    return true;
}

bool LayoutReader::readChildren(const JsonNode& description, Node* node, const std::string& path)
{
    const JsonNode* children = description.getItem("children");
    if (children == nullptr) {
        return true;
    }
    // Tested only once "children" is present, so a loader without a place for children accepts a
    // node that lists none.
    if (node == nullptr) {
        return fail("the node takes no children");
    }
    if (children->kind() != JsonNode::Kind::Array) {
        return fail("'children' must be a list of nodes");
    }
    int index = 0;
    for (const JsonNode* item = children->child(); item != nullptr; item = item->next(), ++index) {
        // Percentages and corners of the child refer to the content size this node has now, which
        // is why its properties must be loaded before its children.
        RefPtr<Node> child = buildNode(*item, node, node->getContentSize(), indexed(path, "children", index));
        if (!child) {
            return false;
        }
        // The child is attached only after its whole subtree is built. While the child's loader
        // runs it knows this node as the parent argument, but it is not yet among its children.
        node->addChild(child.get());
    }
    return true;
}

void LayoutReader::finishRead()
{
    // Every document gets its manager before any node hears of the read, so a loaded root can
    // already find its timelines.
    for (const std::unique_ptr<Document>& document : _documents) {
        // Both this call and addBaseTracks change the sequences in place, so they have to come
        // before the move into the manager.
        resolveCallbacks(*document);
        addBaseTracks(document->sequences, document->root);
        document->manager = RefPtr<AnimationManager>(
            new AnimationManager(document->root, std::move(document->sequences), document->autoPlayId));
        // The RefPtr took a reference of its own, and this gives up the one that came with new.
        // Without it the manager would never be destroyed.
        document->manager->release();
        document->root->addComponent(document->manager.get());
    }
    for (const PendingNode& pending : _pendingNodes) {
        bindNode(pending);
    }
    // Started after every node is bound and every listener told, so these see the values from the
    // file and not those of a running timeline. The id is still at hand in the document although
    // its sequences have been moved away.
    for (const std::unique_ptr<Document>& document : _documents) {
        if (document->autoPlayId != AnimationSequence::NO_SEQUENCE) {
            document->manager->runAnimationsForSequenceIdTweenDuration(document->autoPlayId, 0.0f);
        }
    }
    // The top document is completed last.
    _animationManager = _documents.back()->manager;
}

// Suppose timeline A animates the opacity of a node and timeline B does not. B then gets a track
// with a single instant keyframe at time 0 that holds the opacity from the file, so starting B
// after A undoes what A left behind. This must run before bindNode and before auto-play, because
// readCurrent takes whatever value the node has at that moment.
void LayoutReader::addBaseTracks(std::vector<AnimationSequence>& sequences, Node* documentRoot)
{
    // Every node property some timeline animates; a timeline that does not animate it puts it
    // back to its value in the file when it starts.
    std::vector<std::pair<Node*, Property>> animated;
    for (const AnimationSequence& sequence : sequences) {
        for (const AnimationTrack& track : sequence.getTracks()) {
            const std::pair<Node*, Property> key(track.getNode(), track.getProperty());
            if (std::find(animated.begin(), animated.end(), key) == animated.end()) {
                animated.push_back(key);
            }
        }
    }
    for (const auto& [node, property] : animated) {
        AnimationTrack base(node, property, node != documentRoot);
        base.addKeyframe(AnimationTrack::Keyframe{0.0f, base.readCurrent(), {AnimationTrack::EaseType::Instant, 0.0f}});
        for (AnimationSequence& sequence : sequences) {
            if (!sequence.hasTrack(node, property)) {
                // Passed as a copy, since the same base track may be needed by several sequences.
                sequence.addTrack(base);
            }
        }
    }
}

void LayoutReader::bindNode(const PendingNode& pending)
{
    Node* node = pending.node.get();
    if (pending.hasMember) {
        // Uses the root stored with the node, so a member inside a nested file is offered to that
        // file's root. The owner is the same for all documents of a read and may be null, in which
        // case only the reader's assigner is asked.
        Ref* target = targetObject(pending.memberTarget, pending.documentRoot);
        bool assigned = false;
        if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target)) {
            assigned = assigner->onAssignMember(target, pending.memberName, node);
        }
        if (!assigned && _memberAssigner != nullptr) {
            assigned = _memberAssigner->onAssignMember(target, pending.memberName, node);
        }
        if (!assigned) {
            Log::writef(LogLevel::Debug, kTag, "nobody took the member \"%s\"", pending.memberName.c_str());
        }
    }
    for (const auto& [name, value] : pending.customProperties) {
        bool taken = false;
        // A custom property is offered to the node itself first and not to a target object. If
        // neither the node nor the reader's assigner takes it, it is dropped without a log entry.
        if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(node)) {
            taken = assigner->onAssignCustomProperty(node, name, value);
        }
        if (!taken && _memberAssigner != nullptr) {
            _memberAssigner->onAssignCustomProperty(node, name, value);
        }
    }
    // The two listeners do not replace each other: the node hears first that it is loaded, then
    // the reader's listener hears of the same node. Its members and custom properties have been
    // handed out by then.
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
        listener->onNodeLoaded(node, pending.loader.get());
    }
    if (_listener != nullptr) {
        _listener->onNodeLoaded(node, pending.loader.get());
    }
}

void LayoutReader::resolveCallbacks(Document& document)
{
    // The reader's selector resolver need not handle timeline callbacks. The cast gives null if it
    // does not, or if there is no resolver at all.
    auto* readerResolver = dynamic_cast<CallFuncSelectorResolver*>(_selectorResolver);
    for (AnimationSequence& sequence : document.sequences) {
        for (AnimationSequence::Callback& callback : sequence.getCallbacks()) {
            Ref* target = targetObject(callback.target, document.root);
            if (auto* resolver = dynamic_cast<CallFuncSelectorResolver*>(target)) {
                // Written straight into the sequence, which the manager takes over afterwards. A
                // callback that stays without a handler is only warned about.
                callback.handler = resolver->onResolveCallFuncSelector(target, callback.selectorName);
            }
            if (!callback.handler && readerResolver != nullptr) {
                callback.handler = readerResolver->onResolveCallFuncSelector(target, callback.selectorName);
            }
            if (!callback.handler) {
                Log::writef(LogLevel::Warning, kTag, "%s: no handler for the timeline callback \"%s\"",
                            document.name.c_str(), callback.selectorName.c_str());
            }
        }
    }
}

Ref* LayoutReader::getTargetObject(BindingTarget target) const
{
    return targetObject(target, getDocumentRoot());
}

// Takes the document root as an argument because its callers know it from different places: the
// open documents while nodes are built, and the stored documents or pending nodes during
// finishRead.
Ref* LayoutReader::targetObject(BindingTarget target, Node* documentRoot) const
{
    return target == BindingTarget::Owner ? _owner : documentRoot;
}

} // namespace engine
