/*
 * Turns the text of a script into a list of ScriptStep values, or refuses the whole script at its
 * first bad line. readHostScript checks and loads the file, and parseHostScript cuts the text into
 * lines. For each line splitWords makes the words and readStep reads them through a StepReader
 * into one step. A failure travels back as false with its reason in a shared string, to which
 * parseHostScript adds the line number and readHostScript the path. No step is played here.
 */
#include "HostScript.h"

#include "HostNumbers.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace host {
namespace {

// A day of frame time bounds every duration, as it does --seconds.
constexpr double kMaxSeconds = 86400.0;
// Far outside any screen; a larger number is a typing slip.
constexpr double kMaxCoordinate = 100000.0;
// The most frames one wait step may ask for; at 60 frames a second that is about 19 days.
constexpr long long kMaxFrames = 100000000;

// Listed in the messages for a bad first word. The list is kept by hand, so a branch added to
// readStep needs its word here too.
const char* const kStepWords =
    "wait, tap, drag, type, key, follow, background, foreground, open, expect, serve, random, show";
// The login blob: a script never names it, so no step can be made to tell anything of it.
constexpr std::string_view kLoginBlobField = "ldata";
// The ways of naming a node, for the reasons of steps that need one.
constexpr const char* kNodeForms = "class=NAME, tag=N, text=TEXT, timeline=NAME";

// One word of a line: "key=value" words keep the key apart, so that a quoted value holding "=" is
// still one value.
struct Word {
    // Empty unless hasKey is set. The quoted flag outlives the quotes themselves, so that a quoted
    // "to" can be told from the keyword.
    std::string key;
    std::string value;
    bool hasKey = false;
    bool quoted = false;

    // Joins the key and value again for messages and for manifest lines; quotes the script had
    // around the value are not put back.
    std::string written() const { return hasKey ? key + "=" + value : value; }
};

bool isControl(char c)
{
    // Without the cast, the bytes of a UTF-8 letter would be negative where char is signed, and
    // would pass for control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool hasControl(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

std::string inQuotes(std::string_view text)
{
    // Uses the escapes that splitWords reads, so a value holding a quote is shown as it would be
    // typed in a script.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + "\"";
}

// A key of "key=value" words: a lower-case letter, then letters, digits and "_" (the posted
// fields' names, some of them camel case like "cardId"); a URL holding "=" stays one plain word, as
// its ":" or "/" comes first.
bool isKey(std::string_view text)
{
    return !text.empty() && text.front() >= 'a' && text.front() <= 'z' &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
           });
}

// Splits a line into words at blanks. A "..." part is one piece of its word whatever it holds, with
// \" and \\ for a quote and a backslash; an "=" after a key splits it off.
bool splitWords(std::string_view line, std::vector<Word>& words, std::string& why)
{
    // As an example, the line type "a b" into text="c=d" gives four words: type, a b (quoted),
    // into, and the key text with the quoted value c=d.
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        Word word;
        // The pointer stays right after a key is split off, because the value is moved to the key
        // and then cleared and filled again in place.
        std::string* part = &word.value;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            char c = line[i];
            if (c == '"') {
                // An empty part means that the quote stands at the start of the word or just after
                // the "=". Something like ab"c" is refused.
                if (!part->empty()) {
                    why = "a quote may only begin a word or the value after \"=\"";
                    return false;
                }
                word.quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    // The index moves past the character at once, so after the closing quote it
                    // already stands on whatever follows.
                    char q = line[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    if (q == '\\') {
                        // This rule holds inside quotes alone; in a bare word a backslash is an
                        // ordinary character.
                        if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                            why = "inside quotes a backslash comes only before \" or \\";
                            return false;
                        }
                        q = line[i++];
                    }
                    *part += q;
                }
                if (!closed) {
                    why = "a quote is not closed";
                    return false;
                }
                if (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                    why = "a closing quote must end its word";
                    return false;
                }
                continue;
            }
            // Only the first "=" splits, since hasKey is then set: href=page?a=b has the key href
            // and the value page?a=b.
            if (c == '=' && !word.hasKey && !word.quoted && isKey(word.value)) {
                word.hasKey = true;
                word.key = word.value;
                word.value.clear();
                ++i;
                continue;
            }
            *part += c;
            ++i;
        }
        // A word such as "text=" is kept with an empty value, and the reader of the step decides
        // whether that is acceptable.
        words.push_back(std::move(word));
    }
    return true;
}

// Reads the words of one step, from the second on.
class StepReader {
public:
    // Both arguments are held by reference and must outlive the reader. The reader works on the
    // words in order, and its methods move on only past a word they have accepted, so that found()
    // can name the one that did not fit.
    StepReader(const std::vector<Word>& words, std::string& why) : _words(words), _why(why) {}

    bool atEnd() const { return _at >= _words.size(); }
    // Null once the words are used up, so callers test the pointer before looking at the word.
    const Word* peek() const { return atEnd() ? nullptr : &_words[_at]; }
    bool peekIs(std::string_view plain) const
    {
        // A quoted or keyed word is no keyword, which lets a script use words such as "into" as
        // plain text by quoting them.
        const Word* word = peek();
        return word != nullptr && !word->hasKey && !word->quoted && word->value == plain;
    }
    // Has no check for the end: call it only after peek() or peekIs() has shown that a word is
    // there.
    const Word& take() { return _words[_at++]; }

    bool fail(std::string why)
    {
        // The first reason wins, so a caller further out cannot cover the more exact one set
        // deeper down. The result is false so that callers can return the call itself.
        if (_why.empty()) {
            _why = std::move(why);
        }
        return false;
    }

    // A plain word such as "to"; false (without a reason) when another word stands there.
    bool takeIf(std::string_view plain)
    {
        if (!peekIs(plain)) {
            return false;
        }
        ++_at;
        return true;
    }

    // "2s", "0.5s": seconds above 0 (or from 0 when zeroAllowed) up to a day.
    bool duration(const char* what, bool zeroAllowed, double& out)
    {
        // "0.5s" has its last letter cut off and "0.5" goes to parseSeconds; a lone "s" is too
        // short. Where zero is not allowed, "0s" has already been written to out when it is
        // refused, so out means nothing after a failure.
        const Word* word = peek();
        if (word == nullptr || word->hasKey || word->value.size() < 2 || word->value.back() != 's' ||
            !parseSeconds(std::string_view(word->value).substr(0, word->value.size() - 1), kMaxSeconds, out) ||
            (!zeroAllowed && out <= 0.0)) {
            return fail(std::string(what) + " needs seconds such as 2s or 0.5s (" + (zeroAllowed ? "0" : "above 0") +
                        " to 86400)" + found());
        }
        ++_at;
        return true;
    }

    bool count(const char* what, long long max, long long& out)
    {
        // Zero is refused along with words that are no number. Callers that store the result in an
        // int pass INT_MAX as max, which makes their cast lossless.
        const Word* word = peek();
        if (word == nullptr || word->hasKey || word->quoted || !parseCount(word->value, out) || out < 1 || out > max) {
            return fail(std::string(what) + " needs a whole number from 1 to " + std::to_string(max) + found());
        }
        ++_at;
        return true;
    }

    // A plain decimal, with a "-" allowed in front.
    bool coordinate(float& out)
    {
        // Fails without giving a reason, since target() words the message according to which of
        // the two numbers is wrong.
        const Word* word = peek();
        if (word == nullptr || word->hasKey || word->quoted) {
            return false;
        }
        std::string_view text = word->value;
        bool negative = !text.empty() && text.front() == '-';
        double value = 0.0;
        if (negative) {
            text.remove_prefix(1);
        }
        // parseSeconds serves here as a reader of plain decimals and takes no sign, so "-12.5" is
        // read as 12.5 and negated below, while "--5" is refused.
        if (!parseSeconds(text, kMaxCoordinate, value)) {
            return false;
        }
        out = static_cast<float>(negative ? -value : value);
        ++_at;
        return true;
    }

    // class=NAME, tag=N, text=TEXT and timeline=NAME words, as many as follow (each once); at least one.
    bool query(const char* what, NodeQuery& out)
    {
        // The query ends at the first word without a key, which leaves "to", "into" or "within"
        // for the caller. It must be given an empty NodeQuery, because a field that is already set
        // is taken for a repeated key.
        bool any = false;
        while (const Word* word = peek()) {
            if (!word->hasKey) {
                break;
            }
            if (word->key == "class") {
                if (out.className || word->value.empty() || hasControl(word->value)) {
                    return fail("class= is given once, with a class name");
                }
                out.className = word->value;
            } else if (word->key == "tag") {
                long long tag = 0;
                std::string_view digits = word->value;
                bool negative = !digits.empty() && digits.front() == '-';
                if (negative) {
                    digits.remove_prefix(1);
                }
                // The limit applies to the digits without their sign, so tags run from -2147483647
                // to 2147483647 and the cast to int cannot overflow.
                if (out.tag || word->quoted || !parseCount(digits, tag) || tag > INT_MAX) {
                    return fail("tag= is given once, with a whole number");
                }
                out.tag = static_cast<int>(negative ? -tag : tag);
            } else if (word->key == "text") {
                // Unlike a class or a timeline, the text may be empty: text="" is a valid
                // condition.
                if (out.text) {
                    return fail("text= is given once");
                }
                out.text = word->value;
            } else if (word->key == "timeline") {
                if (out.timeline || word->value.empty() || hasControl(word->value)) {
                    return fail("timeline= is given once, with a timeline's name");
                }
                out.timeline = word->value;
            } else {
                return fail("a node is found by class=, tag=, text= or timeline=, not " + word->key + "=");
            }
            any = true;
            ++_at;
        }
        // Nothing has been taken at this point, so found() names the word that stands where the
        // node should be.
        if (!any) {
            return fail(std::string(what) + " needs a node (" + kNodeForms + ")" + found());
        }
        return true;
    }

    // X Y or a node query.
    bool target(const char* what, ScriptTarget& out)
    {
        // A keyed word can only begin a node, so the choice between node and point is made on the
        // first word.
        const Word* word = peek();
        if (word != nullptr && word->hasKey) {
            out.isPoint = false;
            return query(what, out.node);
        }
        if (coordinate(out.x)) {
            // Once X has been read the author clearly meant a point, so "tap 10 to" gets the
            // message about two numbers and not the general one.
            if (!coordinate(out.y)) {
                return fail(std::string(what) + " needs a point as two numbers, X Y" + found());
            }
            out.isPoint = true;
            return true;
        }
        return fail(std::string(what) + " needs a point (X Y) or a node (" + kNodeForms + ")" + found());
    }

    // A text word, quoted or not, with no key and no control characters.
    bool text(const char* what, std::string& out)
    {
        // An unquoted a=b has been split into key and value and is refused here, while "a=b" in
        // quotes passes as text. As parseHostScript has already turned away other control
        // characters, the one hasControl can still find is a tab inside quotes.
        const Word* word = peek();
        if (word == nullptr || word->hasKey || word->value.empty() || hasControl(word->value)) {
            return fail(std::string(what) + found());
        }
        out = word->value;
        ++_at;
        return true;
    }

    // NAME=VALUE words, as many as follow, each name once and never the login blob; at least one.
    bool postedFields(std::vector<std::pair<std::string, std::string>>& out)
    {
        // A plain word such as "within" ends the list. NAME= with nothing after it is accepted and
        // stands for an empty expected value.
        while (const Word* word = peek()) {
            if (!word->hasKey) {
                break;
            }
            if (word->key == kLoginBlobField) {
                return fail("expect post never checks " + std::string(kLoginBlobField) + " (the login blob)");
            }
            if (std::any_of(out.begin(), out.end(), [word](const auto& field) { return field.first == word->key; })) {
                return fail("expect post names " + word->key + "= once");
            }
            out.emplace_back(word->key, word->value);
            ++_at;
        }
        if (out.empty()) {
            return fail("expect post needs the fields to check, as NAME=VALUE" + found());
        }
        return true;
    }

    // METHOD PATH FILE TYPE, as a line of the fixture manifest (its reader checks them when the
    // step runs); TYPE is one word, quoted when it holds blanks.
    bool manifestLine(std::string& out)
    {
        const char* form = "serve needs METHOD PATH FILE TYPE, as a line of the fixture manifest";
        for (int i = 0; i < 4; ++i) {
            const Word* word = peek();
            const bool bare = word != nullptr && !word->hasKey && !word->quoted;
            if (word == nullptr || (i < 3 && !bare) || word->written().empty()) {
                return fail(form + found());
            }
            out += (i > 0 ? " " : "") + word->written();
            ++_at;
        }
        return true;
    }

    // ", not ..." naming the word that stands where something else was wanted.
    std::string found() const
    {
        // Empty at the end of the line, where there is no word to name; the message then simply
        // stops after what was wanted.
        const Word* word = peek();
        return word == nullptr ? std::string() : ", not " + inQuotes(word->written());
    }

private:
    const std::vector<Word>& _words;
    std::string& _why;
    // Starts after the step's own name, which readStep takes directly from the list.
    std::size_t _at = 1;
};

bool looksFor(const ScriptTarget& target)
{
    // A step aimed at a bare point has nothing to wait for, so this decides whether "within" may
    // follow it.
    return !target.isPoint;
}

bool readStep(const std::vector<Word>& words, ScriptStep& step, std::string& why)
{
    // The list must hold at least one word, which parseHostScript ensures by skipping blank lines.
    // Every step is read in the same order: its name, its operands, an optional "within", and then
    // the end of the line.
    StepReader in(words, why);
    const Word& first = words.front();
    const std::string& word = first.value;
    using Kind = ScriptStep::Kind;
    if (first.hasKey || first.quoted) {
        return in.fail("a step starts with one of: " + std::string(kStepWords));
    }
    // Steps that have nothing to look for switch this off in their own branch; a new kind of step
    // accepts "within" unless it does the same.
    bool withinAllowed = true;
    if (word == "wait") {
        withinAllowed = false;
        const Word* amount = in.peek();
        const char* form = "wait needs seconds (wait 2s) or frames (wait 30 frames)";
        // The final "s" picks the form: "2s" is read as seconds, "30" goes on to the frames
        // branch.
        if (amount != nullptr && !amount->hasKey && amount->value.size() > 1 && amount->value.back() == 's') {
            step.kind = Kind::WaitSeconds;
            if (!in.duration("wait", false, step.seconds)) {
                return false;
            }
        } else {
            step.kind = Kind::WaitFrames;
            long long frames = 0;
            // This first look only picks the message. "wait abc" is told about both forms, while
            // "wait 0 frames" passes here and is refused by count() with the allowed range. The
            // number itself is read again there.
            if (amount == nullptr || amount->hasKey || amount->quoted || !parseCount(amount->value, frames)) {
                return in.fail(form + in.found());
            }
            if (!in.count("wait", kMaxFrames, step.frames)) {
                return false;
            }
            // The unit is required, so a bare "wait 30" is refused.
            if (!in.takeIf("frames") && !in.takeIf("frame")) {
                return in.fail(form + in.found());
            }
        }
    } else if (word == "tap") {
        step.kind = Kind::Tap;
        if (!in.target("tap", step.target)) {
            return false;
        }
        withinAllowed = looksFor(step.target);
    } else if (word == "drag") {
        step.kind = Kind::Drag;
        // Set before the operands are read, and replaced only when "in" gives a duration.
        step.seconds = ScriptStep::kDefaultDragSeconds;
        if (!in.target("drag", step.target)) {
            return false;
        }
        if (!in.takeIf("to")) {
            return in.fail("drag needs \"to\" and where the finger ends" + in.found());
        }
        if (!in.target("drag ... to", step.to)) {
            return false;
        }
        if (in.takeIf("in") && !in.duration("drag ... in", false, step.seconds)) {
            return false;
        }
        // One end given as a node is enough to make waiting meaningful.
        withinAllowed = looksFor(step.target) || looksFor(step.to);
    } else if (word == "type") {
        step.kind = Kind::Type;
        if (!in.text("type needs the text to type", step.text)) {
            return false;
        }
        if (in.takeIf("into")) {
            // Left unset when the step has no "into", which tells a step that names no node from
            // one that does.
            step.into.emplace();
            if (!in.query("type ... into", *step.into)) {
                return false;
            }
        }
    } else if (word == "key") {
        step.kind = Kind::Key;
        withinAllowed = false;
        if (in.takeIf("back")) {
            step.key = ScriptKey::Back;
        } else if (in.takeIf("menu")) {
            step.key = ScriptKey::Menu;
        } else {
            return in.fail("key needs back or menu" + in.found());
        }
    } else if (word == "follow") {
        const Word* link = in.peek();
        if (link == nullptr || !link->hasKey || (link->key != "text" && link->key != "href") || link->value.empty() ||
            hasControl(link->value)) {
            return in.fail("follow needs text=TEXT or href=HREF of a link" + in.found());
        }
        // Both kinds keep their string in step.text, so the kind alone tells whether it is the
        // link's text or its href.
        step.kind = link->key == "text" ? Kind::FollowText : Kind::FollowHref;
        step.text = in.take().value;
    } else if (word == "background" || word == "foreground") {
        step.kind = word == "background" ? Kind::Background : Kind::Foreground;
        withinAllowed = false;
    } else if (word == "open") {
        step.kind = Kind::OpenUrl;
        withinAllowed = false;
        if (!in.text("open needs the URL that opens the app", step.text)) {
            return false;
        }
    } else if (word == "expect") {
        if (in.takeIf("scene")) {
            step.kind = Kind::ExpectScene;
            long long id = 0;
            if (!in.count("expect scene", INT_MAX, id)) {
                return false;
            }
            step.sceneId = static_cast<int>(id);
        } else if (in.takeIf("node")) {
            step.kind = Kind::ExpectNode;
            if (!in.query("expect node", step.node)) {
                return false;
            }
        } else if (in.takeIf("post")) {
            step.kind = Kind::ExpectPost;
            // The path is read first as a keyless word; the keyed words after it are the fields.
            if (!in.text("expect post needs the path of the request", step.text) || !in.postedFields(step.fields)) {
                return false;
            }
        } else {
            return in.fail("expect needs scene N, node NODE or post PATH" + in.found());
        }
    } else if (word == "serve") {
        step.kind = Kind::Serve;
        withinAllowed = false;
        if (!in.manifestLine(step.text)) {
            return false;
        }
    } else if (word == "random") {
        step.kind = Kind::RandomMiddle;
        withinAllowed = false;
        if (!in.takeIf("middle")) {
            return in.fail("random needs middle" + in.found());
        }
    } else if (word == "show") {
        withinAllowed = false;
        long long id = 0;
        if (in.takeIf("scene")) {
            step.kind = Kind::ShowScene;
            if (!in.count("show scene", INT_MAX, id)) {
                return false;
            }
            step.sceneId = static_cast<int>(id);
        } else if (in.takeIf("debug")) {
            step.kind = Kind::ShowDebugPage;
            if (!in.takeIf("page")) {
                return in.fail("show debug needs page N" + in.found());
            }
            if (!in.count("show debug page", INT_MAX, id)) {
                return false;
            }
            step.pageId = static_cast<int>(id);
        } else {
            return in.fail("show needs scene N or debug page N" + in.found());
        }
    } else {
        return in.fail("unknown step " + inQuotes(word) + " (steps: " + kStepWords + ")");
    }

    if (in.peekIs("within")) {
        // Refused here with its own reason, as the check for leftover words would merely call it
        // unexpected.
        if (!withinAllowed) {
            return in.fail("within is for steps that look for a node, a link, a scene or a request");
        }
        in.take();
        // Zero is allowed here, unlike in wait and drag: "within 0s" is a valid limit.
        if (!in.duration("within", true, step.within)) {
            return false;
        }
    }
    // Catches operands too many: "tap 10 20 30" is refused for its "30".
    if (!in.atEnd()) {
        return in.fail("unexpected " + inQuotes(in.peek()->written()) + " after the step");
    }
    return true;
}

} // namespace

std::string NodeQuery::describe() const
{
    std::string out;
    // Parts come out in a fixed order with one blank between them, whatever order the script used,
    // for example class=Button text="OK".
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (className) {
        add("class=" + *className);
    }
    if (tag) {
        add("tag=" + std::to_string(*tag));
    }
    if (text) {
        add("text=" + inQuotes(*text));
    }
    if (timeline) {
        add("timeline=" + *timeline);
    }
    return out;
}

std::string ScriptTarget::describe() const
{
    if (!isPoint) {
        return node.describe();
    }
    // Each %g writes at most six significant digits, so two numbers fit the buffer easily. A
    // coordinate of 1234.567 is shown as 1234.57.
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g %g", static_cast<double>(x), static_cast<double>(y));
    return buffer;
}

std::optional<std::vector<ScriptStep>> parseHostScript(std::string_view text, std::string& error)
{
    std::vector<ScriptStep> steps;
    int line = 0;
    while (!text.empty()) {
        // Counts blank and comment lines too, so the number in an error is the one an editor
        // shows.
        ++line;
        std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos and substr takes all that is left.
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Files with CRLF line ends are accepted this way; a carriage return left in place would
        // be refused below as a control character.
        if (!raw.empty() && raw.back() == '\r') {
            raw.remove_suffix(1);
        }
        std::size_t first = raw.find_first_not_of(" \t");
        // A "#" starts a comment only as the first character after the blanks. Further on it is
        // part of a word, so "tap 1 2 # here" is refused.
        if (first == std::string_view::npos || raw[first] == '#') {
            continue;
        }
        raw = raw.substr(first, raw.find_last_not_of(" \t") - first + 1);
        std::string why;
        std::vector<Word> words;
        ScriptStep step;
        step.line = line;
        step.source = std::string(raw);
        // Tabs part words as blanks do.
        if (std::any_of(raw.begin(), raw.end(), [](char c) { return c != '\t' && isControl(c); })) {
            // Reading goes by whether a reason was set, so a step that fails without one gets a
            // general reason here. Otherwise the check below would take the half-read step for a
            // good one.
            why = "a control character in the line";
        } else if (splitWords(raw, words, why) && !readStep(words, step, why) && why.empty()) {
            why = "the step does not read";
        }
        if (!why.empty()) {
            error = "line " + std::to_string(line) + ": " + why;
            return std::nullopt;
        }
        steps.push_back(std::move(step));
    }
    // A script that plays nothing is a mistake (the wrong file, a comment where a step belongs),
    // never a passing run.
    if (steps.empty()) {
        error = "the script has no steps";
        return std::nullopt;
    }
    return steps;
}

std::optional<std::vector<ScriptStep>> readHostScript(const std::string& path, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    // With the error code passed in, a path that cannot be examined gives false instead of an
    // exception, and a folder is refused the same way.
    if (!fs::is_regular_file(path, failure)) {
        error = "no script file \"" + path + "\"";
        return std::nullopt;
    }
    // Checked before reading, so an oversized file is not loaded into memory. A size that cannot
    // be read ends in the same refusal.
    if (fs::file_size(path, failure) > kMaxScriptBytes || failure) {
        error = "the script \"" + path + "\" is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the script \"" + path + "\"";
        return std::nullopt;
    }
    auto steps = parseHostScript(text, error);
    if (!steps) {
        error = path + ": " + error;
    }
    return steps;
}

const char* hostScriptUsage()
{
    // The forms and figures here are written by hand, next to what readStep accepts and constants
    // such as ScriptStep::kDefaultDragSeconds, so a change to either belongs in this text as well.
    return "A script (--script FILE) has one step a line; blank lines and lines starting with # are\n"
           "skipped. Words are parted by blanks; \"...\" quotes a word holding blanks (\\\" and \\\\ inside).\n"
           "  wait 1.5s | wait 30 frames   let frame time pass\n"
           "  tap X Y | tap NODE           a finger down for one frame, then up, at a point (scene\n"
           "                               coordinates, origin bottom left) or at a node's middle\n"
           "  drag FROM to TO [in 0.5s]    a finger moved from FROM to TO, each X Y or NODE\n"
           "                               (default: in 0.25s)\n"
           "  type TEXT [into NODE]        types into an edit box (the one being edited, else the\n"
           "                               first in the tree), then presses the keyboard's return\n"
           "  key back | key menu          the key pressed and released\n"
           "  follow text=TEXT | follow href=HREF\n"
           "                               follows a link of the page the web view shows, as a tap\n"
           "  background | foreground      the app goes to the background, or comes back\n"
           "  open URL                     the app is opened through the URL\n"
           "  expect scene N               the scene on screen has the id N\n"
           "  expect node NODE             the running scene's node tree holds such a node\n"
           "  expect post PATH NAME=VALUE...\n"
           "                               the last request the embedded server had on PATH posted\n"
           "                               each field with its value (on battleend/start the battle\n"
           "                               result's Base64 fields decoded); prints only which field\n"
           "                               differs, never a value; ldata is never named\n"
           "  serve METHOD PATH FILE TYPE  the embedded server answers PATH from then on as a line\n"
           "                               of its fixture manifest would (FILE in its folder)\n"
           "  random middle                every lrand48 and drand48 draw from then on is the middle\n"
           "                               of its range (every prepared battle number 0.5)\n"
           "  show scene N                 the scene manager replaces the running scene with scene N\n"
           "  show debug page N            the debug scene shows its page N (only a build with the\n"
           "                               debug tools has it; without them the step fails)\n"
           "NODE is one or more of class=NAME, tag=N, text=TEXT and timeline=NAME (the timeline\n"
           "running on a layout's root), matched whole against the tree dump (--dump-every); a finger\n"
           "goes to the first visible match. Steps that look for a node, a link, a scene or a request\n"
           "wait up to 10s of frame time for it; \"within 30s\" after the step changes that. The run\n"
           "ends with the script.\n";
}

} // namespace host
