#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Dictionary;
}

// One save file: its name, its folder and the dictionary it holds or is to hold.
class SaveData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(SaveData)
    // A descriptor of the file `name` in the user's writable folder.
    static SaveData* create(const std::string& name);

    ~SaveData() override;

    virtual bool init();

    // The folder must end with "/" (debug and test data point it elsewhere).
    void setDirPath(const std::string& dir);
    const std::string& getFileName() const { return _fileName; }
    std::string getFullPath() const;
    // Holds a shallow copy of the dictionary (same objects, new dictionary); null just clears.
    void setData(const engine::Dictionary* dictionary);
    engine::Dictionary* getDataDictionary() const { return _data; }
    bool isExist() const;

private:
    std::string _fileName;
    std::string _dirPath;
    engine::Dictionary* _data = nullptr;
};
