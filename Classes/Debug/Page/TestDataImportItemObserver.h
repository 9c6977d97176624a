#pragma once

class TestDataImportItemLayer;

// What a row of the master-data import asks of the page that holds it: to send its request, and to
// leave the import.
class TestDataImportItemObserver {
public:
    virtual ~TestDataImportItemObserver() = default;

    // Sends the row's request; its reply comes back to the row's importWithJson.
    virtual void downloadJson(TestDataImportItemLayer* item) = 0;
    virtual void closeImportScene(TestDataImportItemLayer* item) = 0;
};
