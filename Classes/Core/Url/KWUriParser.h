#pragma once

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

// Splits a URI into seven parts (scheme, host, port, controller, action, actionOther, query) the
// way the game's links are read: "native://battle/start/12/34?a=b" has host "battle", controller
// "start", action "12", actionOther "34" and query "a=b". It is a plain object: made with
// initializeByNew() and deleted by whoever made it.
//
// The split is positional and forgiving, never failing: text without the expected separators
// leaves parts empty or repeats the remaining text (see splitUri()), and the port is always "80".
class KWUriParser {
public:
    // A new parser holding the URI (split at once), method and body; null texts count as empty.
    static KWUriParser* initializeByNew(const char* uri, const char* method, const char* body);

    KWUriParser() = default;
    virtual ~KWUriParser() = default;

    virtual bool init();

    virtual std::string method() const;
    virtual std::string uri() const;
    virtual std::string body() const;
    virtual std::string scheme() const;
    virtual std::string host() const;
    virtual std::string port() const;
    virtual std::string controller() const;
    virtual std::string action() const;
    virtual std::string actionOther() const;
    virtual std::string query() const;
    // An autoreleased dictionary of the query's "key=value" pieces (values as engine strings, not
    // decoded); a piece that does not split into exactly two texts at "=" is skipped. Empty for an
    // empty query.
    virtual engine::Dictionary* queryDictionary() const;

    virtual void setMethod(const char* method);
    // Stores the URI with the upper-case escapes "%7B", "%7D" and "%22" turned back into "{", "}"
    // and a double quote, so JSON carried in a link reads as JSON. splitUri() must follow.
    virtual void setUri(const char* uri);
    virtual void setBody(const char* body);
    // Fills the seven parts from the stored URI.
    virtual void splitUri();
    // Every occurrence of `from` replaced by `to`, scanning on after each inserted replacement;
    // an empty `from` leaves the text as it is.
    virtual std::string replace(std::string text, std::string from, std::string to);

    // "+" becomes a space; "%" and two hexadecimal digits becomes their byte, except that a line
    // feed "%0A" or a carriage return "%0D" (also a CR LF pair "%0D%0A") becomes "<br>"; a "%"
    // without two hexadecimal digits after it stays as it is.
    static std::string urlToDecode(const std::string& text);
    // The byte of two hexadecimal digits of either case; a character that is not one counts as 0.
    static char hexToChar(char high, char low);
    // The line-break test of urlToDecode for the escape whose "%" stands at `position` and whose
    // two digits are in `digits`: true for "0A"/"0a" and for "0D"/"0d". When a carriage return is
    // followed by "%0A" (either case), `position` moves past that second escape, so the pair gives
    // one line break. `length` is the text's length.
    static bool isLF(const std::string& text, const unsigned& length, unsigned& position, char* digits);

private:
    enum Part { Scheme, Host, Port, Controller, Action, ActionOther, Query, PartCount };

    std::string _method;
    std::string _uri;
    std::string _body;
    std::vector<std::string> _parts = std::vector<std::string>(PartCount);
};
