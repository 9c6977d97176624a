/*
 * Parses an indented text dump into a flat list of nodes and answers questions about it. The list
 * keeps the dump's order, a parent before its children, so depth alone gives the tree's shape:
 * below() reads a run forwards and parentOf() looks backwards. Field values stay in the raw line
 * and are parsed again on each DumpNode::field call. The finders pass nodes around as indexes into
 * that list, and hitPointsAt combines them to read one layer.
 */
#include "support/TreeDumpReader.h"

#include <cmath>
#include <cstdlib>

namespace testsupport {

namespace {

// The end of a field's value that starts at `begin`: a quoted text (with its escapes), a bracketed
// group, or a word up to the next space.
std::size_t valueEnd(const std::string& line, std::size_t begin)
{
    // A line that ends right after "name=" has an empty value.
    if (begin >= line.size()) {
        return begin;
    }
    const char open = line[begin];
    if (open == '"') {
        for (std::size_t i = begin + 1; i < line.size(); ++i) {
            if (line[i] == '\\') {
                // Steps over the escaped character, so an escaped quote doesn't end the value.
                ++i;
            } else if (line[i] == '"') {
                return i + 1;
            }
        }
        return line.size();
    }
    if (open == '(' || open == '[') {
        // Searching for the bracket instead of a space keeps a group such as "(1, 2)" whole.
        // Nested brackets aren't matched: the first closing one ends the value.
        const std::size_t close = line.find(open == '(' ? ')' : ']', begin);
        return close == std::string::npos ? line.size() : close + 1;
    }
    const std::size_t space = line.find(' ', begin);
    return space == std::string::npos ? line.size() : space;
}

std::string unquoted(const std::string& value)
{
    // Words and bracketed groups come back as they are; the quotes mark a text that has escapes to
    // undo.
    if (value.size() < 2 || value.front() != '"') {
        return value;
    }
    std::string text;
    // Runs from after the opening quote to before the closing one.
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // Needs both hex digits ahead of the closing quote. In "\x41" with its quotes, size 6 and
        // i = 1, the digits are at 3 and 4, so the test 5 < 6 passes and 'A' is added. The step of
        // 3 and the loop's own ++i skip the four characters.
        if (value[i] == '\\' && value[i + 1] == 'x' && i + 4 < value.size()) {
            text += static_cast<char>(std::stoi(value.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else if (value[i] == '\\' && i + 2 < value.size()) {
            ++i;
            // An escaped quote or backslash falls through to the last case and stands for itself.
            text += value[i] == 'n' ? '\n' : value[i] == 't' ? '\t' : value[i] == 'r' ? '\r' : value[i];
        } else {
            text += value[i];
        }
    }
    return text;
}

} // namespace

std::string DumpNode::field(const std::string& name) const
{
    // Fields follow the kind, each after a space; a quoted text may hold " name=" itself, so the
    // search walks field by field.
    std::size_t at = line.find(' ', depth * 2);
    // `at` sits on the space before a field, or is npos once the line is used up.
    while (at != std::string::npos && at < line.size()) {
        const std::size_t begin = at + 1;
        const std::size_t equals = line.find('=', begin);
        const std::size_t space = line.find(' ', begin);
        // A space before the next '=' means that this word has no value; the '=' found belongs to
        // a later field.
        if (equals == std::string::npos || (space != std::string::npos && space < equals)) {
            // A flag without a value ("enabled", "finished").
            if (line.compare(begin, (space == std::string::npos ? line.size() : space) - begin, name) == 0) {
                // A flag returns its own name, so a caller can tell it from a missing field, which
                // gives "".
                return name;
            }
            at = space;
            continue;
        }
        const std::size_t end = valueEnd(line, equals + 1);
        if (line.compare(begin, equals - begin, name) == 0) {
            return unquoted(line.substr(equals + 1, end - equals - 1));
        }
        // valueEnd stops at the space before the next field, which is where the loop expects to
        // start again.
        at = end < line.size() ? end : std::string::npos;
    }
    return "";
}

float DumpNode::x(const std::string& name) const
{
    const std::string pair = field(name);
    // For "(12,34)" the + 1 skips the bracket and strtof stops at the comma, giving 12.
    return pair.size() > 1 ? std::strtof(pair.c_str() + 1, nullptr) : 0.0f;
}

float DumpNode::y(const std::string& name) const
{
    const std::string pair = field(name);
    const std::size_t comma = pair.find(',');
    // Parsing starts after the first comma and stops at the next character that isn't part of a
    // number, so "(12,34)" gives 34 and a third number is ignored.
    return comma == std::string::npos ? 0.0f : std::strtof(pair.c_str() + comma + 1, nullptr);
}

DumpTree::DumpTree(const std::string& dump)
{
    std::size_t begin = 0;
    while (begin < dump.size()) {
        std::size_t end = dump.find('\n', begin);
        if (end == std::string::npos) {
            end = dump.size();
        }
        DumpNode node;
        node.line = dump.substr(begin, end - begin);
        const std::size_t first = node.line.find_first_not_of(' ');
        // Two spaces of indent make one level: a line with four leading spaces has depth 2.
        node.depth = first == std::string::npos ? 0 : static_cast<int>(first / 2);
        const std::size_t kindEnd = node.line.find(' ', first);
        node.kind = node.line.substr(first, kindEnd == std::string::npos ? std::string::npos : kindEnd - first);
        _nodes.push_back(std::move(node));
        begin = end + 1;
    }
}

int DumpTree::viewOf(unsigned number) const
{
    const std::string wanted = std::to_string(number);
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        const DumpNode& node = _nodes[i];
        // Numbers are compared as text, so the dump must write them in plain decimal without
        // leading zeros. The first match in dump order wins.
        if ((node.kind == "BattleUnitLayer" || node.kind == "BattleEnemyLayer") && node.field("number") == wanted) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const DumpNode* DumpTree::view(unsigned number) const
{
    const int index = viewOf(number);
    // The pointer refers into this tree's own list, so it must not be used after the tree is gone.
    return index < 0 ? nullptr : &_nodes[static_cast<std::size_t>(index)];
}

std::vector<int> DumpTree::below(int index) const
{
    std::vector<int> found;
    if (index < 0 || index >= static_cast<int>(_nodes.size())) {
        return found;
    }
    const int depth = _nodes[static_cast<std::size_t>(index)].depth;
    // A subtree is an unbroken run of deeper lines. With depths 0, 1, 2, 1, below(1) gives only
    // index 2, since index 3 is back at depth 1.
    for (int i = index + 1; i < static_cast<int>(_nodes.size()) && _nodes[static_cast<std::size_t>(i)].depth > depth;
         ++i) {
        found.push_back(i);
    }
    return found;
}

int DumpTree::countBelow(int index, const std::string& kind) const
{
    int count = 0;
    for (int i : below(index)) {
        count += _nodes[static_cast<std::size_t>(i)].kind == kind ? 1 : 0;
    }
    return count;
}

std::vector<int> DumpTree::ofKind(const std::string& kind) const
{
    std::vector<int> found;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].kind == kind) {
            found.push_back(static_cast<int>(i));
        }
    }
    return found;
}

int DumpTree::parentOf(int index) const
{
    if (index <= 0 || index >= static_cast<int>(_nodes.size())) {
        return -1;
    }
    const int depth = _nodes[static_cast<std::size_t>(index)].depth;
    // The nearest earlier node with a smaller depth is the parent; siblings and their subtrees lie
    // between and are passed over. The root and an index out of range give -1.
    for (int i = index - 1; i >= 0; --i) {
        if (_nodes[static_cast<std::size_t>(i)].depth < depth) {
            return i;
        }
    }
    return -1;
}

bool DumpTree::shown(int index) const
{
    // Climbs until parentOf gives -1. A node whose line has no visible=1 counts as hidden, and so
    // does what is below it. A negative index skips the loop and returns false.
    for (int i = index; i >= 0; i = parentOf(i)) {
        if (!_nodes[static_cast<std::size_t>(i)].visible()) {
            return false;
        }
    }
    return index >= 0;
}

std::vector<std::string> DumpTree::shownTexts(int index) const
{
    std::vector<int> candidates;
    // A negative index means the whole tree. Otherwise the node's own text is left out, as below()
    // doesn't include it.
    if (index < 0) {
        for (std::size_t i = 0; i < _nodes.size(); ++i) {
            candidates.push_back(static_cast<int>(i));
        }
    } else {
        candidates = below(index);
    }
    std::vector<std::string> texts;
    for (int i : candidates) {
        const std::string text = _nodes[static_cast<std::size_t>(i)].field("text");
        if (!text.empty() && shown(i)) {
            texts.push_back(text);
        }
    }
    return texts;
}

HitPoints hitPointsAt(const DumpTree& tree, float x, float y)
{
    HitPoints seen;
    for (int index : tree.ofKind("Layer")) {
        const std::vector<int> inside = tree.below(index);
        const DumpNode& layer = tree.nodes()[static_cast<std::size_t>(index)];
        // A layer matches within one unit on both axes, to allow for rounding in the dump, and
        // must have a child directly under it.
        if (std::fabs(layer.x() - x) > 1.0f || std::fabs(layer.y() - y) > 1.0f || inside.empty() ||
            tree.nodes()[static_cast<std::size_t>(inside.front())].depth != layer.depth + 1) {
            continue;
        }
        int spritesInBar = 0;
        int bar = -1;
        for (int i : inside) {
            const DumpNode& node = tree.nodes()[static_cast<std::size_t>(i)];
            if (node.kind == "SpriteBar") {
                // `bar` keeps the SpriteBar's depth, not its index, to recognise its direct
                // children; -1 means that none has been met.
                bar = node.depth;
            } else if (bar >= 0 && node.depth == bar + 1 && node.kind == "Sprite" && ++spritesInBar == 2) {
                // Drawn in z order: the grey damage picture, then the value picture, then the frame.
                seen.bar = node.x("scale");
            } else if (node.kind == "KWLabel" && node.depth == layer.depth + 1) {
                seen.number = node.field("text");
            }
        }
        // The bar is what identifies the right layer; another layer at the same point without one
        // doesn't end the search.
        if (bar >= 0) {
            return seen;
        }
    }
    return seen;
}

} // namespace testsupport
