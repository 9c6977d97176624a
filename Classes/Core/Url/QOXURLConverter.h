#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class String;
}

// Maps the image URLs of server-driven layouts, which are relative to the server's pages, onto
// the local copy of those pages under "phtml".
class QOXURLConverter : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXURLConverter)

    virtual bool init();

    // The URL up to its first "?", under "phtml": "/img/a.png?v=3" and "img/a.png" both give
    // "phtml/img/a.png"; one already under "phtml/" stays as it is. The empty text when nothing
    // stands before the "?".
    static std::string pathInPhtml(const std::string& url);
    // The same for an engine string; the empty text for none.
    static std::string pathInPhtml(const engine::String* url);
    // The same when the object is an engine string; the empty text for none or any other object.
    static std::string pathInPhtml(const engine::Ref* object);
    // The object's path under "phtml" when it is a plain relative name (ResourceNameCheck) of a
    // file the search paths hold; the empty text for no path, a refused name or a file found
    // nowhere. Server-given pictures are loaded only by the names it gives.
    static std::string resolvedPathInPhtml(const engine::Ref* object);
};
