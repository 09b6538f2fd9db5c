#pragma once
// A loopback TCP server on a thread of its own for tests of network readers: it answers every connection
// with a fixed reply (after the request, or at once, as a server that speaks first), or with a head and then
// a stream of bytes, or accepts and stays silent until it is destroyed, or hangs up at once.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

namespace ui::testing {

class LoopbackServer {
public:
    enum Mode { Answer, Silent, SpeakFirst, HangUp };
    explicit LoopbackServer(QByteArray reply, Mode mode = Answer);
    // After `head`, `chunk` again and again until `total` bytes of them went (none: until the reader
    // goes or the server is destroyed), with `pause` between two chunks. Never held whole in memory.
    struct Stream {
        QByteArray chunk;
        std::optional<qint64> total;
        std::chrono::milliseconds pause{0};
    };
    LoopbackServer(QByteArray head, Stream stream);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    QString url(const QString& path = QStringLiteral("/")) const;
    int connections() const { return connections_; }
    // The bytes of streams sent so far.
    qint64 streamed() const { return streamed_; }
    // The head of the last request an answering server read (up to its empty line).
    QByteArray lastRequest() const;

    // An HTTP/1.0 reply that closes the connection.
    static QByteArray httpReply(const QByteArray& body, const QByteArray& status = "200 OK");
    // A loopback port that nothing listens on.
    static int deadPort();

private:
    void serve();
    void sendStream(int connection);

    QByteArray reply_;
    Mode mode_;
    std::optional<Stream> stream_;
    std::atomic<qint64> streamed_{0};
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> connections_{0};
    mutable std::mutex requestMutex_;
    QByteArray lastRequest_;
    std::thread thread_;
};

}  // namespace ui::testing
