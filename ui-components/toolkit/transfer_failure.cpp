#include "transfer_failure.h"

#include <QUrl>
#include <cerrno>

namespace ui {
namespace {

// The failures of a transfer, each told alike whatever code of the transfer library brought it.
enum class Kind {
    UnknownHost,
    UnknownProxy,
    Refused,
    Unreachable,
    NoConnection,
    ProxyRefused,
    TimedOut,
    Stalled,
    NothingSaid,
    BrokenOff,
    Unreadable,
    LoginRefused,
    RequestRefused,
    NoSuchFile,
    ServerFull,
    ErrorStatus,
    NoDataConnection,
    NotSecure,
    TooManyRedirections,
    NotFetched,
    NotAnAddress,
    NotKept,
    LocalFileUnread,
    TooLarge,
    OutOfMemory,
    Cancelled,
    Library,
};

Kind kindOf(const TransferFailure& failure) {
    if (failure.stalled) return Kind::Stalled;
    switch (failure.code) {
        case CURLE_COULDNT_RESOLVE_HOST:
            return Kind::UnknownHost;
        case CURLE_COULDNT_RESOLVE_PROXY:
            return Kind::UnknownProxy;
        case CURLE_COULDNT_CONNECT:
            // Connected to the proxy, which could not go on to the host.
            if (failure.connected && !failure.proxy.isEmpty()) return Kind::ProxyRefused;
            switch (failure.osError) {
                case ECONNREFUSED:
                    return Kind::Refused;
                case ENETUNREACH:
                case EHOSTUNREACH:
                case ENETDOWN:
                case EHOSTDOWN:
                    return Kind::Unreachable;
                case ETIMEDOUT:
                    return Kind::TimedOut;
                default:
                    return Kind::NoConnection;
            }
        case CURLE_PROXY:
            return Kind::ProxyRefused;
        case CURLE_OPERATION_TIMEDOUT:
            return Kind::TimedOut;
        case CURLE_GOT_NOTHING:
            return Kind::NothingSaid;
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_AGAIN:
        case CURLE_UNRECOVERABLE_POLL:
        case CURLE_HTTP2_STREAM:
            return Kind::BrokenOff;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP3:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FTP_BAD_FILE_LIST:
        case CURLE_RTSP_CSEQ_ERROR:
        case CURLE_RTSP_SESSION_ERROR:
        case CURLE_CHUNK_FAILED:
            return Kind::Unreadable;
        case CURLE_FTP_WEIRD_PASS_REPLY:
        case CURLE_LOGIN_DENIED:
        case CURLE_AUTH_ERROR:
        case CURLE_TFTP_NOSUCHUSER:
            return Kind::LoginRefused;
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_FTP_COULDNT_SET_TYPE:
        case CURLE_QUOTE_ERROR:
        case CURLE_UPLOAD_FAILED:
        case CURLE_FTP_COULDNT_USE_REST:
        case CURLE_RANGE_ERROR:
        case CURLE_BAD_DOWNLOAD_RESUME:
        case CURLE_HTTP_POST_ERROR:
        case CURLE_TFTP_PERM:
        case CURLE_TFTP_ILLEGAL:
        case CURLE_TFTP_UNKNOWNID:
        case CURLE_REMOTE_FILE_EXISTS:
        case CURLE_SSH:
            return Kind::RequestRefused;
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_TFTP_NOTFOUND:
            return Kind::NoSuchFile;
        case CURLE_REMOTE_DISK_FULL:
            return Kind::ServerFull;
        case CURLE_HTTP_RETURNED_ERROR:
            return Kind::ErrorStatus;
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_PORT_FAILED:
        case CURLE_FTP_PRET_FAILED:
            return Kind::NoDataConnection;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_USE_SSL_FAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_QUIC_CONNECT_ERROR:
            return Kind::NotSecure;
        case CURLE_TOO_MANY_REDIRECTS:
            return Kind::TooManyRedirections;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return Kind::NotFetched;
        case CURLE_URL_MALFORMAT:
            return Kind::NotAnAddress;
        case CURLE_WRITE_ERROR:
            return Kind::NotKept;
        case CURLE_READ_ERROR:
        case CURLE_SEND_FAIL_REWIND:
        case CURLE_FILE_COULDNT_READ_FILE:
            return Kind::LocalFileUnread;
        case CURLE_FILESIZE_EXCEEDED:
            return Kind::TooLarge;
        case CURLE_OUT_OF_MEMORY:
            return Kind::OutOfMemory;
        case CURLE_ABORTED_BY_CALLBACK:
            return Kind::Cancelled;
        default:
            // The library's use is the kit's own fault (an option it does not have, a call from inside a
            // callback), or of a protocol the kit never asks for: nothing the user did.
            return Kind::Library;
    }
}

int defaultPort(const QString& scheme) {
    if (scheme == QLatin1String("ftp")) return 21;
    if (scheme == QLatin1String("https")) return 443;
    return 80;
}

QString seconds(std::chrono::milliseconds time) {
    const qint64 whole = std::max<qint64>(1, (time.count() + 500) / 1000);
    return QString::number(whole) + QStringLiteral(" s");
}

const char* statusWords(long status) {
    switch (status) {
        case 400:
            return "bad request";
        case 401:
            return "a login is needed";
        case 403:
            return "forbidden";
        case 404:
            return "not found";
        case 407:
            return "the proxy wants a login";
        case 410:
            return "gone";
        case 500:
            return "the server failed";
        case 502:
        case 504:
            return "a gateway failed";
        case 503:
            return "the service is unavailable";
        default:
            return nullptr;
    }
}

}  // namespace

QString describeTransferFailure(const TransferFailure& failure) {
    const QUrl url(failure.url);
    const QString scheme = url.scheme().toLower();
    const bool local = scheme == QLatin1String("file");
    // Where the transfer went: a host (the address as typed when it names none), or a local file.
    QString host = url.host();
    if (local) host = url.toLocalFile();
    if (host.isEmpty()) host = failure.url;
    const QString port = QString::number(url.port(defaultPort(scheme)));
    const QString hostPort = host + QStringLiteral(", port ") + port;
    QString proxy = failure.proxy;
    if (const qsizetype after = proxy.indexOf(QLatin1String("://")); after >= 0) proxy = proxy.mid(after + 3);
    const bool throughProxy = !proxy.isEmpty();
    const QString server =
        scheme == QLatin1String("ftp") ? QStringLiteral("an FTP server") : QStringLiteral("a web server");

    switch (kindOf(failure)) {
        case Kind::UnknownHost:
            return QStringLiteral("Unknown host name: no address was found for %1.").arg(host);
        case Kind::UnknownProxy:
            return QStringLiteral("Unknown proxy: no address was found for the proxy %1 on the way to %2.")
                .arg(proxy, host);
        case Kind::Refused:
            if (throughProxy) {
                return QStringLiteral("Nothing listens at the proxy %1: the connection was refused.")
                    .arg(proxy);
            }
            return QStringLiteral("Nothing listens on port %1 of %2: the connection was refused.")
                .arg(port, host);
        case Kind::Unreachable:
            return QStringLiteral("No way to %1: the network cannot reach it.")
                .arg(throughProxy ? proxy : host);
        case Kind::NoConnection:
            if (throughProxy)
                return QStringLiteral("No connection could be made to the proxy %1.").arg(proxy);
            return QStringLiteral("No connection could be made to %1.").arg(hostPort);
        case Kind::ProxyRefused:
            return QStringLiteral("The proxy %1 would not connect to %2.").arg(proxy, hostPort);
        case Kind::TimedOut:
            if (!failure.connected) {
                return QStringLiteral("No answer within %1 from %2: no connection was made.")
                    .arg(seconds(failure.waited),
                         throughProxy ? QStringLiteral("the proxy ") + proxy : hostPort);
            }
            // Through a proxy, the silence may be the proxy's or the host's.
            if (throughProxy) {
                return QStringLiteral("No answer within %1 from %2, through the proxy %3.")
                    .arg(seconds(failure.waited), hostPort, proxy);
            }
            return QStringLiteral(
                       "No answer within %1 from %2: it took the connection but said nothing more.")
                .arg(seconds(failure.waited), hostPort);
        case Kind::Stalled:
            return QStringLiteral("The transfer stalled: nothing more came from %1 for %2.")
                .arg(hostPort, seconds(*failure.stalled));
        case Kind::NothingSaid:
            return QStringLiteral("No answer from %1: it closed the connection without a word.")
                .arg(hostPort);
        case Kind::BrokenOff:
            return QStringLiteral("The connection to %1 broke off before the transfer ended.").arg(hostPort);
        case Kind::Unreadable:
            return QStringLiteral("An answer the kit cannot read came from %1: is %2 there?")
                .arg(hostPort, server);
        case Kind::LoginRefused:
            return QStringLiteral("Login refused: %1 did not accept the user name and password.").arg(host);
        case Kind::RequestRefused:
            return QStringLiteral("Refused by %1: the server would not carry out the request.").arg(host);
        case Kind::NoSuchFile:
            return QStringLiteral("No such file on %1.").arg(host);
        case Kind::ServerFull:
            return QStringLiteral("No room left on %1: its disk is full.").arg(host);
        case Kind::ErrorStatus:
            if (const char* words = statusWords(failure.httpStatus)) {
                return QStringLiteral("Error answer from %1: HTTP status %2, %3.")
                    .arg(host, QString::number(failure.httpStatus), QLatin1String(words));
            }
            return QStringLiteral("Error answer from %1: HTTP status %2.")
                .arg(host, QString::number(failure.httpStatus));
        case Kind::NoDataConnection:
            return QStringLiteral(
                       "No data connection to %1: the second connection a transfer needs could not be made.")
                .arg(host);
        case Kind::NotSecure:
            return QStringLiteral(
                       "No secure connection to %1: its certificate or encryption could not be used.")
                .arg(hostPort);
        case Kind::TooManyRedirections:
            return QStringLiteral("Too many redirections: %1 kept sending the kit elsewhere.").arg(host);
        case Kind::NotFetched:
            return QStringLiteral("Not an address the kit fetches, or a redirection to one: %1.")
                .arg(failure.url);
        case Kind::NotAnAddress:
            return QStringLiteral("Not a valid address: %1.").arg(failure.url);
        case Kind::NotKept:
            return QStringLiteral("What came from %1 could not be kept.").arg(host);
        case Kind::LocalFileUnread:
            if (local) return QStringLiteral("The file %1 could not be read.").arg(host);
            return QStringLiteral("The file to send to %1 could not be read.").arg(host);
        case Kind::TooLarge:
            return QStringLiteral("Too large: the file on %1 is more than the kit takes.").arg(host);
        case Kind::OutOfMemory:
            return QStringLiteral("Not enough memory left to talk to %1.").arg(host);
        case Kind::Cancelled:
            return QStringLiteral("Cancelled");
        case Kind::Library:
            break;
    }
    return QStringLiteral("The kit's network library failed while talking to %1 (its failure %2).")
        .arg(host, QString::number(int(failure.code)));
}

}  // namespace ui
