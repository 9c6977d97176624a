/*
 * Cuts a stored URI into parts by searching for separators from left to right, and decodes
 * percent-escaped text. The creating function stores the URI and splits it at once; the part
 * getters then just read the vector that the split filled. A later setUri() leaves that vector as
 * it was until splitUri() runs again. The static decoding helpers use no object state and are not
 * applied to the parts, so a value read from them may still hold escapes.
 */
#include "Core/Url/KWUriParser.h"

#include "Core/Json/DataConverter.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"

#include <cctype>
#include <new>

namespace {

bool isHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

// The text from `start` on; empty when the text ends before it.
std::string tailFrom(const std::string& text, std::size_t start)
{
    // substr throws when the start lies past the end, as for "a:", where the split asks for
    // position 4 of a 2-character text.
    return start < text.size() ? text.substr(start) : std::string();
}

} // namespace

KWUriParser* KWUriParser::initializeByNew(const char* uri, const char* method, const char* body)
{
    auto* parser = new (std::nothrow) KWUriParser();
    if (!parser) {
        return nullptr;
    }
    parser->init();
    parser->setUri(uri);
    parser->splitUri();
    parser->setMethod(method);
    parser->setBody(body);
    return parser;
}

bool KWUriParser::init()
{
    return true;
}

std::string KWUriParser::method() const
{
    return _method;
}

std::string KWUriParser::uri() const
{
    return _uri;
}

std::string KWUriParser::body() const
{
    return _body;
}

std::string KWUriParser::scheme() const
{
    return _parts[Scheme];
}

std::string KWUriParser::host() const
{
    return _parts[Host];
}

std::string KWUriParser::port() const
{
    return _parts[Port];
}

std::string KWUriParser::controller() const
{
    return _parts[Controller];
}

std::string KWUriParser::action() const
{
    return _parts[Action];
}

std::string KWUriParser::actionOther() const
{
    return _parts[ActionOther];
}

std::string KWUriParser::query() const
{
    return _parts[Query];
}

engine::Dictionary* KWUriParser::queryDictionary() const
{
    auto* dictionary = engine::Dictionary::create();
    const std::string& query = _parts[Query];
    if (query.empty()) {
        return dictionary;
    }
    std::vector<std::string> pieces;
    DataConverter::splitString(pieces, query, "&");
    for (const std::string& piece : pieces) {
        std::vector<std::string> pair;
        DataConverter::splitString(pair, piece, "=");
        if (pair.size() != 2) {
            continue;
        }
        dictionary->setObject(engine::String::create(pair[1]), pair[0]);
    }
    return dictionary;
}

void KWUriParser::setMethod(const char* method)
{
    _method = method ? method : "";
}

void KWUriParser::setUri(const char* uri)
{
    std::string text = uri ? uri : "";
    text = replace(text, "%7B", "{");
    text = replace(text, "%7D", "}");
    _uri = replace(text, "%22", "\"");
}

void KWUriParser::setBody(const char* body)
{
    _body = body ? body : "";
}

void KWUriParser::splitUri()
{
    std::vector<std::string> parts(PartCount);
    const std::string& uri = _uri;

    // The two characters after the colon are taken to be "//" and skipped unseen; without a colon
    // the rest starts where it would after a colon at position -1.
    std::size_t colon = uri.find(':');
    parts[Scheme] = colon == std::string::npos ? uri : uri.substr(0, colon);
    std::string rest = tailFrom(uri, colon == std::string::npos ? 2 : colon + 3);

    std::size_t slash = rest.find('/');
    parts[Host] = rest.substr(0, slash);
    if (slash != std::string::npos) {
        rest = rest.substr(slash + 1);
    }

    slash = rest.find('/');
    parts[Controller] = rest.substr(0, slash);
    if (slash != std::string::npos) {
        rest = rest.substr(slash + 1);
    }

    // The query comes off before the action is split, so a slash inside it does not count there:
    // "12/34?p=x/y" left at this point gives query "p=x/y", action "12" and actionOther "34".
    std::size_t question = rest.find('?');
    if (question != std::string::npos) {
        parts[Query] = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }

    slash = rest.find('/');
    if (slash != std::string::npos) {
        parts[Action] = rest.substr(0, slash);
        parts[ActionOther] = rest.substr(slash + 1);
    } else {
        parts[Action] = rest;
    }

    // A port written in the URI stays part of the host.
    parts[Port] = "80";
    // Built in a local vector and moved in whole, so nothing of an earlier split survives and the
    // getters find PartCount entries to index.
    _parts = std::move(parts);
}

std::string KWUriParser::replace(std::string text, std::string from, std::string to)
{
    if (from.empty()) {
        return text;
    }
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Going on behind the inserted text keeps the loop finite when `to` contains `from`:
        // replacing "a" by "aa" in "a" gives "aa" and stops.
        position += to.size();
    }
    return text;
}

std::string KWUriParser::urlToDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const unsigned length = static_cast<unsigned>(text.size());
    for (unsigned i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // The length test comes before the two digit reads and keeps them inside the text; in
        // "5%4" the "%" at index 1 fails it (3 >= 3) and is copied.
        if (c != '%' || i + 2 >= length || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
            out += c;
            continue;
        }
        char digits[2] = {text[i + 1], text[i + 2]};
        unsigned position = i;
        if (isLF(text, length, position, digits)) {
            out += "<br>";
        } else {
            out += hexToChar(digits[0], digits[1]);
        }
        // For "%0D%0A" at index 0, isLF has moved `position` to 3, so `i` becomes 5 and the loop
        // goes on at 6; otherwise `position` is still `i` and one escape is passed.
        i = position + 2;
    }
    return out;
}

char KWUriParser::hexToChar(char high, char low)
{
    // For "4A" this is 4 * 16 + 10 = 74, "J"; a multi-byte character is rebuilt one byte per call.
    return static_cast<char>(hexValue(high) * 16 + hexValue(low));
}

bool KWUriParser::isLF(const std::string& text, const unsigned& length, unsigned& position, char* digits)
{
    if (!digits || digits[0] != '0') {
        return false;
    }
    if (digits[1] == 'A' || digits[1] == 'a') {
        return true;
    }
    if (digits[1] != 'D' && digits[1] != 'd') {
        return false;
    }
    unsigned next = position + 3;
    if (next + 2 < length && next + 2 < text.size() && text[next] == '%' && text[next + 1] == '0' &&
        (text[next + 2] == 'A' || text[next + 2] == 'a')) {
        position = next;
    }
    return true;
}
