#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {
class Dictionary;
}

// The API path of a request: a path and query parameters written in ascending key order (byte-wise),
// so the same request always gets the same URL. Parameter values are kept as given and written in
// wire form (FormEncoding) by makeUrl; a key that could not name one parameter is refused with a
// log line. Main thread only.
class Url : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(Url)

    Url() = default;
    ~Url() override;

    // Clears the path and the parameters; always succeeds.
    virtual bool init();

    // Clears the builder, keeps the text before its first "?" as the path and adds every query
    // pair "key=value" (split at "&", then at "="; a piece without exactly one "=" is dropped). The
    // query is read as wire form: the escapes makeUrl writes are decoded, so setUrl followed by
    // makeUrl gives the same text back.
    void setUrl(const std::string& text);
    // Sets the key to the text, replacing an earlier value; false (with a log line) for a key that
    // could not name one parameter.
    bool appendGetParamater(const std::string& key, const std::string& text);
    bool appendGetParamater(const std::string& key, int value);
    bool appendGetParamater(const std::string& key, long long value);
    // appendGetParamater for every entry whose value is an engine text; others are skipped, a null
    // dictionary is ignored.
    void appendGetParamaterFromDictionary(const engine::Dictionary* dictionary);

    // The path, then "?" before the first parameter and "&" before each later one, key "=" value,
    // in ascending key order.
    std::string makeUrl() const;

    const std::string& getUrl() const { return _url; }
    const std::map<std::string, std::string>& getParams() const { return _params; }

private:
    std::string _url;
    std::map<std::string, std::string> _params;
};
