#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>

class KWJSON;

namespace engine {
class Array;
}

namespace CCCB::ManualPlay {

// The server's answer to the playback request, as the playback converter made it.
class DataSource : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(DataSource)

    DataSource() = default;
    ~DataSource() override;

    // Always succeeds.
    virtual bool init();

    void setSource(engine::Dictionary* source);
    engine::Dictionary* getSource() const { return _source.get(); }
    // The converter's dictionary of the reply becomes the source.
    void setup(KWJSON* json);

    // Null without source or "paths".
    engine::Array* getPlayingFilePaths() const;
    // Empty without source or "url_exited".
    std::string getURLOfExited() const;
    // 2 unless the source holds an integer "bgm".
    int getBgmNo() const;

private:
    engine::RefPtr<engine::Dictionary> _source;
};

} // namespace CCCB::ManualPlay
