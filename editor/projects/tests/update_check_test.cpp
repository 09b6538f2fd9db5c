// The update wizard against a loopback HTTP server of the test's own (and tinyproxy in front of it): the
// decision table, the failure roads, the download thread while the dialog keeps handling events.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <fstream>
#include <random>
#include <regex>
#include <set>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

#include "editor_testing.h"
#include "gui_harness.h"
#include "loopback_server.h"
#include "proxy_properties.h"
#include "scoped_settings.h"
#include "scripted_prompter.h"
#include "test_servers.h"
#include "transfer_failure.h"
#include "update_check.h"

namespace editor {
namespace {

using ui::Answer;
using ui::ProxyProperties;
using ui::testing::LoopbackServer;
using ui::testing::Question;
using ui::testing::ScopedProxyProperties;
using ui::testing::ScriptedPrompter;

const QString kPage = "http://127.0.0.1:9/TesvoZorid.asp";
// A silent server fails within seconds, though not before a loaded machine sees the download running;
// a working one is never cut.
const ui::TransferLimits kShort{std::chrono::milliseconds(5000), std::chrono::milliseconds(5000)};
const ui::TransferLimits kPatient{std::chrono::milliseconds(30000), std::chrono::milliseconds(30000)};

class UpdateTest : public ::testing::Test {
protected:
    UpdateSite siteOf(const LoopbackServer& server, ui::TransferLimits limits = kPatient) {
        return {server.url("/TesvoZorid/Version.txt"), kPage, limits};
    }

    static QPushButton* button(Update& wizard, const char* name) {
        return wizard.findChild<QPushButton*>(name);
    }
    static QRadioButton* radio(Update& wizard, const char* name) {
        return wizard.findChild<QRadioButton*>(name);
    }
    static QProgressBar* bar(Update& wizard) { return wizard.findChild<QProgressBar*>("progressbar1"); }

    // Presses "Download" and waits for the whole check to end.
    void check(Update& wizard) {
        button(wizard, "okButton")->click();
        EXPECT_TRUE(ui::testing::waitUntil([&] { return !wizard.isDownloading(); }, 60000));
    }

    QString versionFile() const { return kit.path() + "/Version.txt"; }

    ScopedProxyProperties proxies;
    QTemporaryDir kit;
    testing::KitFolder kitFolder{kit.path()};
    ScriptedPrompter prompter;
    testing::RecordingDesktop desktop;
    testing::RecordingReporter reporter;
};

TEST_F(UpdateTest, EachRowOfTheDecisionTableTellsItsAnswerAndOpensThePageOnTheRightAnswers) {
    const QString latest = "There are no newer versions of Tesvo Zorid available";
    const QString newer =
        "A new version of Tesvo Zorid exists, would you like to be taken to the download page?";
    const QString stableOnly =
        "Only new stable version of Tesvo Zorid exists, would you like to be taken to the download page?";
    const QString both =
        "There is a new beta available, but also a new stable version. Would you prefer to download the "
        "stable version?";
    struct Row {
        QByteArray file;
        bool betaWanted;
        std::optional<Answer> answer;  // nullopt: an information box, or the box closed
        Question::Kind kind;
        QString text;
        QString title;
        bool opens;
    };
    const Row rows[] = {
        {"16\n0\n", false, {}, Question::Information, latest, "You are using the latest version", false},
        {"17\n0\n", false, Answer::Yes, Question::YesNo, newer, "New version available", true},
        {"17\n0\n", false, Answer::No, Question::YesNo, newer, "New version available", false},
        {"17\r\n0\r\n", true, Answer::Yes, Question::YesNo, newer, "New version available", true},
        {"17\n0", true, std::nullopt, Question::YesNo, newer, "New version available", false},
        {"17\n18\n", true, Answer::Yes, Question::YesNoCancel, both, "Download stable version", true},
        {"17\n18\n", true, Answer::No, Question::YesNoCancel, both, "Download stable version", true},
        {"17\n18\n", true, Answer::Cancel, Question::YesNoCancel, both, "Download stable version", false},
        {"18\n17\n", true, Answer::Yes, Question::YesNo, stableOnly, "New version available", true},
        {"18\n17\n", true, Answer::No, Question::YesNo, stableOnly, "New version available", false},
        {"16\n17\n", true, {}, Question::Information, latest, "You are using the latest version", false},
    };
    // While the user reads the answer, the kit holds the version file as it came, whole.
    QByteArray heldWhileAsked;
    prompter.onQuestion([&](const Question&) {
        QFile held(versionFile());
        heldWhileAsked = held.open(QIODevice::ReadOnly) ? held.readAll() : QByteArray("none");
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file.toStdString() + (row.betaWanted ? " beta" : ""));
        LoopbackServer server(LoopbackServer::httpReply(row.file));
        Update wizard(nullptr, siteOf(server));
        wizard.show();
        EXPECT_EQ(wizard.thisVersion, 16);
        EXPECT_TRUE(radio(wizard, "button2")->isChecked());  // "No (Recommended)"
        EXPECT_TRUE(radio(wizard, "button4")->isChecked());  // "No (recommended)"
        if (row.betaWanted) radio(wizard, "button3")->setChecked(true);
        if (row.kind != Question::Information) prompter.reply(row.answer);
        prompter.clear();
        desktop.opened.clear();
        check(wizard);
        ASSERT_EQ(prompter.questions().size(), 1u);
        EXPECT_EQ(prompter.questions()[0].kind, row.kind);
        EXPECT_EQ(prompter.questions()[0].text, row.text);
        EXPECT_EQ(prompter.questions()[0].title, row.title);
        EXPECT_EQ(heldWhileAsked, row.file);
        EXPECT_EQ(desktop.opened, row.opens ? QList<QUrl>{QUrl(kPage)} : QList<QUrl>{});
        EXPECT_TRUE(server.lastRequest().startsWith("GET /TesvoZorid/Version.txt HTTP/1.1\r\n"));
        EXPECT_FALSE(QFile::exists(versionFile()));
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_TRUE(button(wizard, "okButton")->isEnabled());
        EXPECT_EQ(bar(wizard)->maximum(), 100);
    }
    EXPECT_TRUE(reporter.reports.isEmpty());
}

TEST(VersionNumbers, TwoDecimalLinesOrTheFailure) {
    const struct {
        QByteArray content;
        int stable, beta;
        QString error;
    } rows[] = {
        {"16\n0\n", 16, 0, {}},
        {"+17\r-1", 17, -1, {}},
        {"\xEF\xBB\xBF"
         "18\r\n2\r\n",
         18,
         2,
         {}},  // a byte-order mark is skipped
        {"2147483647\n0\nignored", 2147483647, 0, {}},
        {"16\n", 0, 0, "The version file has no line 2"},
        {"16", 0, 0, "The version file has no line 2"},
        {"", 0, 0, "The version file has no line 1"},
        {"16\n\n", 0, 0, "Not a version number: \"\""},
        {" 16\n0", 0, 0, "Not a version number: \" 16\""},
        {"16\n0x1", 0, 0, "Not a version number: \"0x1\""},
        {"2147483648\n0", 0, 0, "Not a version number: \"2147483648\""},
        {"<html>\n", 0, 0, "Not a version number: \"<html>\""},
        // What came from outside is shown on one short line.
        {QByteArray(100, 'x') + "\n0", 0, 0, "Not a version number: \"" + QString(24, 'x') + "...\""},
        {"1\x1b[2J6\n0", 0, 0, "Not a version number: \"1 [2J6\""},
    };
    for (const auto& row : rows) {
        const VersionNumbers numbers = readVersionNumbers(row.content);
        EXPECT_EQ(numbers.error, row.error) << row.content.toStdString();
        if (row.error.isNull()) {
            EXPECT_EQ(numbers.stable, row.stable);
            EXPECT_EQ(numbers.beta, row.beta);
        }
    }
}

TEST_F(UpdateTest, AVersionFileWithoutTwoNumbersShowsTheNumberFailure) {
    LoopbackServer server(LoopbackServer::httpReply("17\n"));
    Update wizard(nullptr, siteOf(server));
    wizard.show();
    check(wizard);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(reporter.reports[0],
              (testing::Report{testing::Report::Error, "The version file has no line 2", "Download engine"}));
    EXPECT_TRUE(prompter.questions().empty());
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(button(wizard, "okButton")->isEnabled());  // the user can try again
}

// A failed download says why in the kit's words, the reason on a line of its own, and leaves no file.
TEST_F(UpdateTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
    const QString noFile = "No version file from the update server:\n";
    LoopbackServer missing(LoopbackServer::httpReply("<html>Not here</html>", "404 Not Found"));
    LoopbackServer broken(LoopbackServer::httpReply("17\n0\n", "500 Internal Server Error"));
    LoopbackServer hangsUp({}, LoopbackServer::HangUp);
    const int dead = LoopbackServer::deadPort();
    const auto at = [](int port) { return QString("http://127.0.0.1:%1/TesvoZorid/Version.txt").arg(port); };
    const struct {
        QString versionFile;
        QString why;
    } rows[] = {
        {siteOf(missing).versionFile, "Error answer from 127.0.0.1: HTTP status 404, not found."},
        {siteOf(broken).versionFile, "Error answer from 127.0.0.1: HTTP status 500, the server failed."},
        {at(dead), QString("Nothing listens on port %1 of 127.0.0.1: the connection was refused.").arg(dead)},
        {at(hangsUp.port()),
         QString("No answer from 127.0.0.1, port %1: it closed the connection without a word.")
             .arg(hangsUp.port())},
        {"http://www.no-such-host.invalid/TesvoZorid/Version.txt",
         "Unknown host name: no address was found for www.no-such-host.invalid."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.versionFile.toStdString());
        // A file left by an earlier run is never taken for the answer.
        QFile stale(versionFile());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write("99\n0\n");
        stale.close();
        reporter.reports.clear();
        Update wizard(nullptr, {row.versionFile, kPage, kPatient});
        wizard.show();
        check(wizard);
        ASSERT_EQ(reporter.reports.size(), 1);
        EXPECT_EQ(reporter.reports[0].heading, noFile + row.why);
        EXPECT_EQ(reporter.reports[0].detail, "Download engine");
        EXPECT_FALSE(QFile::exists(versionFile()));
        EXPECT_TRUE(prompter.questions().empty());
    }
}

// The version file goes into the kit folder where it can; a kit folder the user may not write changes
// nothing of the answer.
TEST_F(UpdateTest, AValidAnswerIsShownWhereverTheKitLies) {
    LoopbackServer server(LoopbackServer::httpReply("17\n0\n"));
    QFile regular(kit.filePath("regular"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    testing::KitFolder blocked(regular.fileName() + "/kit");
    prompter.reply(Answer::No);
    Update wizard(nullptr, siteOf(server));
    wizard.show();
    check(wizard);
    EXPECT_TRUE(reporter.reports.isEmpty()) << reporter.reports.value(0).heading.toStdString();
    EXPECT_EQ(prompter.texts(),
              QStringList(
                  {"A new version of Tesvo Zorid exists, would you like to be taken to the download page?"}));
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Anyone on the way can answer plain HTTP. At most a few KiB are read, on the download's thread; an
// answer that is longer or holds no version is refused in one short line, and no file is written.
TEST_F(UpdateTest, AnAnswerThatIsNoVersionFileIsRefusedInOneShortLineAndWritesNothing) {
    const QString tooLong = "Not a version file: the answer is over 4,096 bytes";
    QByteArray noise(3000, Qt::Uninitialized);
    std::mt19937 random(60);
    for (char& byte : noise) byte = char(random() & 0xff);
    noise[0] = 'x';  // not a digit, whatever the seed gives
    const qint64 mebibyte = 1 << 20;
    const struct {
        const char* name;
        std::function<std::unique_ptr<LoopbackServer>()> server;
        QString heading;  // the beginning of it
    } rows[] = {
        {"256 MiB of nines, no length given",
         [&] {
             return std::make_unique<LoopbackServer>(
                 "HTTP/1.0 200 OK\r\n\r\n", LoopbackServer::Stream{QByteArray(65536, '9'), 256 * mebibyte});
         },
         tooLong},
        {"a line of 20 MiB, its length given",
         [&] {
             return std::make_unique<LoopbackServer>(
                 "HTTP/1.0 200 OK\r\nContent-Length: " + QByteArray::number(20 * mebibyte) + "\r\n\r\n",
                 LoopbackServer::Stream{QByteArray(65536, '1'), 20 * mebibyte});
         },
         tooLong},
        {"3,000 random bytes",
         [&] { return std::make_unique<LoopbackServer>(LoopbackServer::httpReply(noise)); },
         "Not a version number: \"x"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reporter.reports.clear();
        const std::unique_ptr<LoopbackServer> server = row.server();
        Update wizard(nullptr, siteOf(*server));
        wizard.show();
        QElapsedTimer timer;
        timer.start();
        check(wizard);
        EXPECT_LT(timer.elapsed(), 30000);
        ASSERT_EQ(reporter.reports.size(), 1);
        const QString heading = reporter.reports[0].heading;
        EXPECT_TRUE(heading.startsWith(row.heading)) << heading.toStdString();
        EXPECT_FALSE(heading.contains('\n'));
        EXPECT_LE(heading.size(), 100);
        EXPECT_EQ(reporter.reports[0].detail, "Download engine");
        EXPECT_FALSE(QFile::exists(versionFile()));
        EXPECT_TRUE(prompter.questions().empty());
        // What the kernel's buffers took aside, the rest of a long answer was never sent for.
        EXPECT_LT(server->streamed(), 64 * mebibyte);
    }
}

TEST_F(UpdateTest, TheDialogHandlesEventsWhileAServerNeverAnswersUntilTheTimeOut) {
    LoopbackServer silent({}, LoopbackServer::Silent);
    Update wizard(nullptr, siteOf(silent, kShort));
    wizard.show();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QElapsedTimer timer;
    timer.start();
    button(wizard, "okButton")->click();
    ASSERT_TRUE(wizard.isDownloading());
    EXPECT_EQ(bar(wizard)->maximum(), 0);  // busy
    EXPECT_FALSE(button(wizard, "okButton")->isEnabled());
    ASSERT_TRUE(ui::testing::waitUntil([&] { return silent.connections() == 1 && ticks > 5; }));
    EXPECT_TRUE(wizard.isDownloading());
    EXPECT_TRUE(ui::testing::waitUntil([&] { return !wizard.isDownloading(); }, 60000));
    EXPECT_LT(timer.elapsed(), 30000);
    ASSERT_EQ(reporter.reports.size(), 1);
    EXPECT_EQ(
        reporter.reports[0].heading,
        QString("No version file from the update server:\nNo answer within 5 s from 127.0.0.1, port %1: it "
                "took the connection but said nothing more.")
            .arg(silent.port()));
    EXPECT_EQ(bar(wizard)->maximum(), 100);
    EXPECT_TRUE(button(wizard, "okButton")->isEnabled());
}

TEST_F(UpdateTest, CancelOrTheCloseBoxDuringADownloadStopsItAndClosesTheDialog) {
    LoopbackServer silent({}, LoopbackServer::Silent);
    // A byte every tenth of a second, for ever: no time-out ends it.
    LoopbackServer slow("HTTP/1.0 200 OK\r\n\r\n",
                        LoopbackServer::Stream{"1", std::nullopt, std::chrono::milliseconds(100)});
    // Cancel presses the button; closing the window is the close box.
    const std::function<void(Update&)> cancel = [](Update& wizard) {
        button(wizard, "cancelButton")->click();
    };
    const std::function<void(Update&)> closeBox = [](Update& wizard) { wizard.close(); };
    const struct {
        LoopbackServer& server;
        std::function<void(Update&)> closeIt;
    } ways[] = {{silent, cancel}, {silent, closeBox}, {slow, cancel}};
    for (const auto& [server, closeIt] : ways) {
        Update wizard(nullptr, siteOf(server, kPatient));
        wizard.show();
        const int before = server.connections();
        button(wizard, "okButton")->click();
        ASSERT_TRUE(ui::testing::waitUntil([&] { return server.connections() == before + 1; }));
        // The window goes on answering while the answer comes, however slowly.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        const qint64 streamed = server.streamed();
        ASSERT_TRUE(ui::testing::waitUntil(
            [&] { return ticks > 20 && (&server == &silent || server.streamed() > streamed + 2); }));
        EXPECT_TRUE(wizard.isDownloading());
        QElapsedTimer timer;
        timer.start();
        closeIt(wizard);
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_FALSE(wizard.isDownloading());
        EXPECT_FALSE(QFile::exists(versionFile()));
    }
    EXPECT_TRUE(reporter.reports.isEmpty());
    EXPECT_TRUE(prompter.questions().empty());
}

TEST_F(UpdateTest, TheProxyAnswerSetsTheHttpProxyAsTyped) {
    LoopbackServer server(LoopbackServer::httpReply("16\n0\n"));
    const auto httpProxy = [&] {
        return std::pair{proxies->getProperty(ProxyProperties::HTTP_PROXY_HOST),
                         proxies->getProperty(ProxyProperties::HTTP_PROXY_PORT)};
    };
    using Pair = std::pair<std::optional<QString>, std::optional<QString>>;
    Update wizard(nullptr, siteOf(server));
    wizard.show();
    wizard.findChild<QLineEdit*>("textfield1")->setText("ignored while the answer is No");
    check(wizard);
    EXPECT_EQ(httpProxy(), Pair());
    // "Yes" with empty fields: both properties become the empty text, which is no proxy.
    wizard.findChild<QLineEdit*>("textfield1")->clear();
    radio(wizard, "button1")->setChecked(true);
    check(wizard);
    EXPECT_EQ(httpProxy(), Pair("", ""));
    EXPECT_EQ(prompter.questions().size(), 2u);
    EXPECT_EQ(server.connections(), 2);
}

TEST_F(UpdateTest, ThroughTinyproxyTheRequestReachesTheServerViaTheProxy) {
    ui::testing::HttpTestProxy proxy;
    ASSERT_TRUE(proxy.isRunning()) << proxy.error().toStdString();
    LoopbackServer server(LoopbackServer::httpReply("16\n0\n"));
    Update wizard(nullptr, siteOf(server));
    wizard.show();
    radio(wizard, "button1")->setChecked(true);
    wizard.findChild<QLineEdit*>("textfield1")->setText("127.0.0.1");
    wizard.findChild<QLineEdit*>("textfield2")->setText(QString::number(proxy.port()));
    check(wizard);
    EXPECT_TRUE(reporter.reports.isEmpty()) << reporter.reports.value(0).heading.toStdString();
    EXPECT_EQ(prompter.texts(), QStringList({"There are no newer versions of Tesvo Zorid available"}));
    EXPECT_TRUE(server.lastRequest().contains("\r\nVia: 1.1 tinyproxy (tinyproxy/"))
        << server.lastRequest().toStdString();
    EXPECT_TRUE(proxy.log().contains("/TesvoZorid/Version.txt")) << proxy.log().toStdString();
}

// The failures of the transfer library as the header this build uses lists them: each name with its number,
// counted from CURLE_OK = 0 as the enumeration does.
std::vector<std::pair<std::string, int>> transferLibraryFailures() {
    std::ifstream header(TZ_CURL_HEADER);
    std::vector<std::pair<std::string, int>> codes;
    const std::regex enumerator(R"(^\s*(CURLE_[A-Z0-9_]+|CURL_LAST)\b[^,]*,?)");
    bool inList = false;
    for (std::string line; std::getline(header, line);) {
        if (line.find("CURLE_OK = 0") != std::string::npos) inList = true;
        if (!inList) continue;
        std::smatch match;
        if (!std::regex_search(line, match, enumerator)) continue;
        if (match[1] == "CURL_LAST") break;
        codes.emplace_back(match[1], int(codes.size()));
    }
    return codes;
}

// What the FTP window and the update check say when a transfer fails: one sentence of the kit's, the reason
// first, naming where, for every failure of the transfer library. The rows give each sentence; the list of
// the library's failures, read from its header, is gone through whole.
TEST(TransferFailures, EveryFailureOfTheTransferLibraryIsToldInTheKitsWords) {
    using std::chrono::milliseconds;
    const QString ftp = "ftp://127.0.0.83/game.jar";
    const QString http = "http://www.tesvozorid.example/TesvoZorid/Version.txt";
    const QString socks = "socks5://127.0.0.1:1080";
    const auto failure = [](CURLcode code, const QString& url) {
        ui::TransferFailure made;
        made.code = code;
        made.url = url;
        return made;
    };
    const auto with = [](ui::TransferFailure made, auto change) {
        change(made);
        return made;
    };
    const struct {
        ui::TransferFailure failure;
        QString said;
    } rows[] = {
        {with(failure(CURLE_COULDNT_CONNECT, ftp), [](auto& f) { f.osError = ECONNREFUSED; }),
         "Nothing listens on port 21 of 127.0.0.83: the connection was refused."},
        {with(failure(CURLE_COULDNT_CONNECT, ftp),
              [&](auto& f) {
                  f.osError = ECONNREFUSED;
                  f.proxy = socks;
              }),
         "Nothing listens at the proxy 127.0.0.1:1080: the connection was refused."},
        {with(failure(CURLE_COULDNT_CONNECT, ftp), [](auto& f) { f.osError = EHOSTUNREACH; }),
         "No way to 127.0.0.83: the network cannot reach it."},
        {with(failure(CURLE_COULDNT_CONNECT, ftp), [](auto& f) { f.osError = EACCES; }),
         "No connection could be made to 127.0.0.83, port 21."},
        {with(failure(CURLE_COULDNT_CONNECT, ftp),
              [&](auto& f) {
                  f.proxy = socks;
                  f.connected = true;
              }),
         "The proxy 127.0.0.1:1080 would not connect to 127.0.0.83, port 21."},
        {with(failure(CURLE_PROXY, ftp), [&](auto& f) { f.proxy = socks; }),
         "The proxy 127.0.0.1:1080 would not connect to 127.0.0.83, port 21."},
        {with(failure(CURLE_OPERATION_TIMEDOUT, ftp),
              [](auto& f) {
                  f.connected = true;
                  f.waited = milliseconds(30002);
              }),
         "No answer within 30 s from 127.0.0.83, port 21: it took the connection but said nothing more."},
        {with(failure(CURLE_OPERATION_TIMEDOUT, http),
              [](auto& f) {
                  f.connected = true;
                  f.proxy = "http://127.0.0.1:8888";
                  f.waited = milliseconds(60000);
              }),
         "No answer within 60 s from www.tesvozorid.example, port 80, through the proxy 127.0.0.1:8888."},
        {with(failure(CURLE_OPERATION_TIMEDOUT, http), [](auto& f) { f.waited = milliseconds(29996); }),
         "No answer within 30 s from www.tesvozorid.example, port 80: no connection was made."},
        {with(failure(CURLE_COULDNT_CONNECT, http),
              [](auto& f) {
                  f.osError = ETIMEDOUT;
                  f.waited = milliseconds(127000);
              }),
         "No answer within 127 s from www.tesvozorid.example, port 80: no connection was made."},
        {with(failure(CURLE_ABORTED_BY_CALLBACK, http), [](auto& f) { f.stalled = milliseconds(60000); }),
         "The transfer stalled: nothing more came from www.tesvozorid.example, port 80 for 60 s."},
        {failure(CURLE_COULDNT_RESOLVE_HOST, http),
         "Unknown host name: no address was found for www.tesvozorid.example."},
        {with(failure(CURLE_COULDNT_RESOLVE_PROXY, http), [](auto& f) { f.proxy = "proxy.example:8080"; }),
         "Unknown proxy: no address was found for the proxy proxy.example:8080 on the way to "
         "www.tesvozorid.example."},
        {failure(CURLE_GOT_NOTHING, http),
         "No answer from www.tesvozorid.example, port 80: it closed the connection without a word."},
        {failure(CURLE_RECV_ERROR, ftp),
         "The connection to 127.0.0.83, port 21 broke off before the transfer ended."},
        {failure(CURLE_WEIRD_SERVER_REPLY, ftp),
         "An answer the kit cannot read came from 127.0.0.83, port 21: is an FTP server there?"},
        {failure(CURLE_WEIRD_SERVER_REPLY, http),
         "An answer the kit cannot read came from www.tesvozorid.example, port 80: is a web server there?"},
        {failure(CURLE_LOGIN_DENIED, ftp),
         "Login refused: 127.0.0.83 did not accept the user name and password."},
        {failure(CURLE_UPLOAD_FAILED, ftp),
         "Refused by 127.0.0.83: the server would not carry out the request."},
        {failure(CURLE_REMOTE_FILE_NOT_FOUND, ftp), "No such file on 127.0.0.83."},
        {failure(CURLE_REMOTE_DISK_FULL, ftp), "No room left on 127.0.0.83: its disk is full."},
        {with(failure(CURLE_HTTP_RETURNED_ERROR, http), [](auto& f) { f.httpStatus = 404; }),
         "Error answer from www.tesvozorid.example: HTTP status 404, not found."},
        {with(failure(CURLE_HTTP_RETURNED_ERROR, http), [](auto& f) { f.httpStatus = 418; }),
         "Error answer from www.tesvozorid.example: HTTP status 418."},
        {failure(CURLE_FTP_WEIRD_PASV_REPLY, ftp),
         "No data connection to 127.0.0.83: the second connection a transfer needs could not be made."},
        {failure(CURLE_PEER_FAILED_VERIFICATION, "https://www.tesvozorid.example/"),
         "No secure connection to www.tesvozorid.example, port 443: its certificate or encryption could not "
         "be "
         "used."},
        {failure(CURLE_TOO_MANY_REDIRECTS, http),
         "Too many redirections: www.tesvozorid.example kept sending the kit elsewhere."},
        {failure(CURLE_UNSUPPORTED_PROTOCOL, "gopher://127.0.0.1/"),
         "Not an address the kit fetches, or a redirection to one: gopher://127.0.0.1/."},
        {failure(CURLE_URL_MALFORMAT, "ftp://[::1"), "Not a valid address: ftp://[::1."},
        {failure(CURLE_WRITE_ERROR, http), "What came from www.tesvozorid.example could not be kept."},
        {failure(CURLE_READ_ERROR, ftp), "The file to send to 127.0.0.83 could not be read."},
        {failure(CURLE_FILE_COULDNT_READ_FILE, "file:///no/such.syn"),
         "The file /no/such.syn could not be read."},
        {failure(CURLE_FILESIZE_EXCEEDED, http),
         "Too large: the file on www.tesvozorid.example is more than the kit takes."},
        {failure(CURLE_OUT_OF_MEMORY, ftp), "Not enough memory left to talk to 127.0.0.83."},
        {failure(CURLE_ABORTED_BY_CALLBACK, ftp), "Cancelled"},
        {failure(CURLE_UNKNOWN_OPTION, ftp),
         "The kit's network library failed while talking to 127.0.0.83 (its failure 48)."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(curl_easy_strerror(row.failure.code));
        EXPECT_EQ(ui::describeTransferFailure(row.failure), row.said);
    }

    // The failures that come of the kit's own use of the library (an option it lacks, a protocol the kit
    // never asks for), never of a connection, and those the library no longer gives.
    const std::set<std::string> kitsOwnUse = {"CURLE_FAILED_INIT",          "CURLE_NOT_BUILT_IN",
                                              "CURLE_FUNCTION_NOT_FOUND",   "CURLE_BAD_FUNCTION_ARGUMENT",
                                              "CURLE_INTERFACE_FAILED",     "CURLE_UNKNOWN_OPTION",
                                              "CURLE_SETOPT_OPTION_SYNTAX", "CURLE_LDAP_CANNOT_BIND",
                                              "CURLE_LDAP_SEARCH_FAILED",   "CURLE_NO_CONNECTION_AVAILABLE",
                                              "CURLE_RECURSIVE_API_CALL"};
    const auto codes = transferLibraryFailures();
    ASSERT_EQ(codes.size(), std::size_t(CURL_LAST)) << TZ_CURL_HEADER;
    EXPECT_EQ(codes[CURLE_COULDNT_CONNECT].first, "CURLE_COULDNT_CONNECT");
    EXPECT_EQ(codes[CURLE_UNRECOVERABLE_POLL].first, "CURLE_UNRECOVERABLE_POLL");
    for (const auto& [name, number] : codes) {
        if (number == CURLE_OK) continue;
        SCOPED_TRACE(name);
        const auto code = static_cast<CURLcode>(number);
        const QString library = QString::fromUtf8(curl_easy_strerror(code));
        for (const QString& url : {ftp, http}) {
            const QString said = ui::describeTransferFailure(failure(code, url));
            EXPECT_FALSE(said.contains(library, Qt::CaseInsensitive)) << said.toStdString();
            EXPECT_FALSE(said.contains("curl", Qt::CaseInsensitive)) << said.toStdString();
            if (code == CURLE_ABORTED_BY_CALLBACK) continue;
            EXPECT_TRUE(said.contains(QUrl(url).host())) << said.toStdString();
            EXPECT_TRUE(said.endsWith('.') || said.endsWith('?')) << said.toStdString();
            const bool ownUse = kitsOwnUse.count(name) || name.find("OBSOLETE") != std::string::npos;
            EXPECT_EQ(said.startsWith("The kit's network library failed"), ownUse) << said.toStdString();
        }
    }
}

}  // namespace
}  // namespace editor
