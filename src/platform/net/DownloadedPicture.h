#pragma once

// What a picture download came to: a checked, decoded picture, or why not.
// Every failure is final for the caller, which keeps the picture it had.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fw {

// Limits a careful client sets before it fetches anything from outside.
struct DownloadLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    int maxWidth = 2048;
    int maxHeight = 512;
    // Certificates to trust instead of the system's (tests only); empty: the system's.
    std::string caFile;
};

struct DownloadedPicture {
    enum class Outcome {
        Picture,          // decoded: width x height RGBA pixels, rows top to bottom
        Refused,          // not an https:// address; nothing was sent
        NetworkError,     // no connection, a bad certificate, a time limit
        ServerError,      // the server answered with an error status
        BodyTooLarge,     // more bytes than maxBodyBytes
        NotPng,           // the bytes do not start as a PNG does
        PictureTooLarge,  // the PNG's own size is above the limits (not decoded)
        Undecodable,      // a PNG header, but the picture cannot be read
        Cancelled,        // the downloader stopped before the answer came
    };

    Outcome outcome = Outcome::NetworkError;
    int httpStatus = 0;  // when the server answered
    std::string detail;  // for the debug log
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool ok() const { return outcome == Outcome::Picture; }
    static DownloadedPicture failure(Outcome outcome, std::string detail, int status = 0) {
        DownloadedPicture p;
        p.outcome = outcome;
        p.detail = std::move(detail);
        p.httpStatus = status;
        return p;
    }
};

const char* outcomeName(DownloadedPicture::Outcome outcome);

}  // namespace fw
