#pragma once

#include <string>

// Synthetic master-table data for the benchmarks: the same records as the server's reply (JSON) and
// as the saved table (XML property list), at any record count. The bytes depend only on the count,
// so every run and every program measures the same input.
namespace bench {

// The size of the unit table the benchmarks are scaled from: 5,000 records of 46 columns make about
// 3.6 MB of JSON and 9.2 MB of property list.
constexpr int kMasterRecords = 5000;
constexpr int kMasterColumns = 46;
// The reply key and the modified mark the generated reply carries.
constexpr const char* kMasterReplyKey = "M_CARDS";
constexpr const char* kMasterModified = "2026-12-01 09:30:00";

// The master id (column "1") of the index-th record: 100001, 100002, ...
std::string masterRecordId(int index);

// The text of a column ("1" to kMasterColumns) of the index-th record, as the table keeps it
// (escapes decoded).
std::string masterValue(int index, int column);

// {"MODIFIED": kMasterModified, "M_CARDS": [{"1": ..., "46": ...}, ...]}: every value a JSON string,
// column "2" (the name) written with \u escapes as the server writes non-ASCII text.
std::string makeMasterReplyJson(int records);

// The same records with the counts, levels, ids and the rate of columns "1" to kMasterNumberColumns
// written as JSON numbers instead of strings: two thirds of the values are numbers (31 of 46
// columns), as in replies of tables made mostly of figures.
constexpr int kMasterNumberColumns = 34;
std::string makeNumberHeavyMasterReplyJson(int records);

// The saved-table form of the same records: a dictionary with "last_modified" and "records" (master
// id to a dictionary of the columns as strings), one element a line without indentation.
std::string makeMasterPlistXml(int records);

} // namespace bench
