// The toolkit's URL reader against loopback servers of the test's own.
#include "url_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "loopback_server.h"
#include "scoped_settings.h"

namespace {

using ui::testing::LoopbackServer;
using ui::testing::ScopedEnv;

TEST(UrlReader, ReadsHttpAndFileUrlsWhole) {
    const QByteArray body = QByteArray("line\n").repeated(20000);
    LoopbackServer server(LoopbackServer::httpReply(body));
    const ui::UrlReadResult http = ui::readUrl(server.url("/TB.syn"));
    ASSERT_TRUE(http.ok()) << http.error.toStdString();
    EXPECT_EQ(http.data, body);

    QTemporaryDir folder;
    QFile file(folder.filePath("with blank.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("local");
    file.close();
    const ui::UrlReadResult local =
        ui::readUrl(QUrl::fromLocalFile(file.fileName()).toString(QUrl::FullyEncoded));
    ASSERT_TRUE(local.ok()) << local.error.toStdString();
    EXPECT_EQ(local.data, "local");
}

// Each failure says why in the kit's words, naming where.
TEST(UrlReader, FailuresCarryTheirCause) {
    LoopbackServer missing(LoopbackServer::httpReply("gone", "404 Not Found"));
    const int dead = LoopbackServer::deadPort();
    const QString noFile = QDir::tempPath() + "/no/such/file";
    const QString noServer = QStringLiteral("http://127.0.0.1:%1/").arg(dead);
    const std::pair<QString, QString> rows[] = {
        {missing.url(), "Error answer from 127.0.0.1: HTTP status 404, not found."},
        {noServer,
         QStringLiteral("Nothing listens on port %1 of 127.0.0.1: the connection was refused.").arg(dead)},
        {QUrl::fromLocalFile(noFile).toString(), "The file " + noFile + " could not be read."},
        {"gopher://127.0.0.1/",
         "Not an address the kit fetches, or a redirection to one: gopher://127.0.0.1/."},
        {"http://no-such-host.invalid/TB.syn",
         "Unknown host name: no address was found for no-such-host.invalid."},
    };
    for (const auto& [url, error] : rows) {
        const ui::UrlReadResult read = ui::readUrl(url);
        EXPECT_FALSE(read.ok()) << url.toStdString();
        EXPECT_EQ(read.error.toStdString(), error.toStdString());
    }
}

// A server that takes the connection and never answers: the stall time-out ends the wait.
TEST(UrlReader, ASilentServerFailsAfterTheStallTimeout) {
    LoopbackServer silent({}, LoopbackServer::Silent);
    ui::UrlReadOptions options;
    options.stallTimeout = std::chrono::milliseconds(1000);
    QElapsedTimer clock;
    clock.start();
    const ui::UrlReadResult read = ui::readUrl(silent.url(), options);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error,
              QStringLiteral("No answer within 1 s from 127.0.0.1, port %1: it took the connection "
                             "but said nothing more.")
                  .arg(silent.port()));
    EXPECT_LT(clock.elapsed(), 50000);  // far below the 30 s and 60 s defaults it must not wait for
    EXPECT_EQ(silent.connections(), 1);
}

TEST(UrlReader, ProxiesComeFromTheOptionsOnly) {
    LoopbackServer server(LoopbackServer::httpReply("direct"));
    const QString dead = QStringLiteral("http://127.0.0.1:%1").arg(LoopbackServer::deadPort());
    {
        ScopedEnv http("http_proxy", dead), all("ALL_PROXY", dead), allLower("all_proxy", dead);
        const ui::UrlReadResult read = ui::readUrl(server.url());
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.data, "direct");
    }
    ui::UrlReadOptions viaDeadProxy;
    viaDeadProxy.proxy = dead;
    EXPECT_FALSE(ui::readUrl(server.url(), viaDeadProxy).ok());
    EXPECT_EQ(server.connections(), 1);
}

}  // namespace
