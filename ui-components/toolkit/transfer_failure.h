#pragma once
// A failed transfer told in the kit's own words: what happened (no answer within so many seconds, nothing
// listens there, the name is unknown, ...) and where, whatever failure of the transfer library it was.
// The library's own texts ("Failed to connect to ... after 0 ms: Couldn't connect to server") reach no
// user.
#include <curl/curl.h>

#include <QString>
#include <chrono>
#include <optional>

namespace ui {

struct TransferFailure {
    CURLcode code = CURLE_OK;
    QString url;    // the address the transfer was for
    QString proxy;  // the proxy it went through, "" for none
    // What the transfer library tells of the failure beside its code.
    int osError = 0;         // the system's error of the last connection tried (CURLINFO_OS_ERRNO)
    bool connected = false;  // a connection was made, to the host or to the proxy
    long httpStatus = 0;     // the HTTP status of an error answer
    std::chrono::milliseconds waited{};  // how long the transfer ran
    // The transfer moved bytes, then none for this long, and the kit ended it
    // (ui::TransferLimits::stallTimeout).
    std::optional<std::chrono::milliseconds> stalled;
};

// One sentence, the reason first, so that a box that clips the line keeps the reason: "Nothing listens
// on port 21 of 127.0.0.83: the connection was refused." Every code has one.
QString describeTransferFailure(const TransferFailure& failure);

}  // namespace ui
