#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

class KWJSON;

namespace engine {
class Array;
}

// The server's answer to the movie request, as the movie converter made it.
class QOXMoviePlayerDataSource : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXMoviePlayerDataSource)

    QOXMoviePlayerDataSource() = default;
    ~QOXMoviePlayerDataSource() override;

    // Always succeeds.
    virtual bool init();

    // The converter's dictionary of the reply becomes the source.
    void setup(KWJSON* json);
    void setSource(engine::Dictionary* source);
    engine::Dictionary* getSource() const { return _source.get(); }

    // Null without source or "paths".
    engine::Array* getFilePaths() const;
    // Empty without source or "url_exited"; the converter's marker stands as it is.
    std::string getURLOfExited() const;
    // The dialog's "text", "btn_yes" and "btn_no"; null without such a dialog.
    engine::Dictionary* getDialogItem(const std::string& key) const;

private:
    engine::RefPtr<engine::Dictionary> _source;
};
