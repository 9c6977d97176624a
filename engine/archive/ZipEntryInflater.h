#pragma once

#include "engine/archive/ZipDirectory.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct z_stream_s;

namespace engine {

// Reads one entry's data out of an archive file (zlib, no shared state): finds its local header,
// which must agree with the directory (same name, same method, and the same CRC and sizes where
// the local header holds them), keeps the data inside the part of the file before the central
// directory, inflates it (or copies it when stored) and hands it on in chunks, counting the bytes
// against the declared size and checking the CRC at the end.
//
// One instance keeps its buffers and its inflate state from entry to entry; use one per thread.
class ZipEntryInflater {
public:
    enum class Outcome {
        Intact,      // every byte handed on, as many as declared, CRC matched
        Damaged,     // a header that disagrees, data that ends early or does not inflate, a wrong CRC
        Longer,      // the data holds more than the declared size (the excess is never handed on)
        Unsupported, // encrypted, or a compression method other than stored and deflated
        NotTaken,    // the sink refused a chunk
        Stopped,     // the stop flag was raised
    };

    // Takes a chunk of the entry's data; false stops the entry.
    using Sink = std::function<bool(const unsigned char* data, std::size_t size)>;

    ZipEntryInflater();
    ~ZipEntryInflater();
    ZipEntryInflater(const ZipEntryInflater&) = delete;
    ZipEntryInflater& operator=(const ZipEntryInflater&) = delete;

    // Reads entry out of the archive open as descriptor, whose central directory begins at
    // dataLimit. A raised stop flag is seen between chunks.
    Outcome inflate(int descriptor, std::uint64_t dataLimit, const ZipDirectory::Entry& entry, const Sink& sink,
                    const std::atomic<bool>* stop = nullptr);
    // Why the last entry was not intact, for a log line.
    const std::string& error() const { return _error; }

private:
    Outcome fail(Outcome outcome, std::string why);
    // The local header of entry, checked; the offset of its data in dataStart and the bytes of it
    // already read (at the front of _input) in buffered.
    Outcome readLocalHeader(int descriptor, std::uint64_t dataLimit, const ZipDirectory::Entry& entry,
                            std::uint64_t& dataStart, std::size_t& bufferedAt, std::size_t& buffered);

    std::unique_ptr<z_stream_s> _stream;
    bool _streamReady = false;
    std::vector<unsigned char> _input;
    std::vector<unsigned char> _output;
    std::string _error;
};

} // namespace engine
