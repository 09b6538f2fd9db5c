#include "config_file.h"

#include <QDir>
#include <QFile>

#include "environment.h"
#include "files.h"
#include "kit/config_file.h"
#include "prompter.h"
#include "references.h"
#include "text_files.h"

namespace editor {

QString configFilePath() {
    return installFolder() + "Config.cfg";
}

QString installFolder() {
    const QString folder = kitFolder();
    return folder.endsWith('/') ? folder : folder + '/';
}

QStringList configLines(const QByteArray& content) {
    return toStringList(fileLines(content));
}

void readConfig(References& references) {
    const QString path = configFilePath();
    if (!files().status(path).readable) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return;
    kit::ConfigFile config = kit::readConfigFile(fileLines(content));
    kit::relocate(config, installFolder().toStdString());
    references.JavaLocation = toQString(config.javaLocation);
    references.MobileLocation = toQString(config.j2meLocation);
    references.lookAndFeel = toQString(config.lookAndFeel);
}

bool pathExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QString resolved = QDir::isRelativePath(path) ? installFolder() + path : path;
    return files().status(resolved).exists;
}

bool javaToolFound(const std::optional<QString>& javaLocation) {
    return javaLocation && pathExists(*javaLocation + "javac");
}

bool toolkitFound(const std::optional<QString>& mobileLocation) {
    return mobileLocation && pathExists(*mobileLocation + "bin/preverify");
}

namespace {

// The lines the file holds now, as text; nothing when it is not there or cannot be read.
std::optional<kit::Lines> linesOnDisk(const QString& path) {
    if (!files().status(path).readable) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return fileLines(content);
}

}  // namespace

std::optional<QString> saveConfigFile(const ConfigLines& lines) {
    const kit::ConfigFile config{toStd(lines.javaLocation), toStd(lines.mobileLocation),
                                 toStd(lines.kitFolder), toStd(lines.lookAndFeel)};
    const kit::Lines wanted = kit::configFileLines(config);
    const QString path = configFilePath();
    // A file that holds these lines already is left as it is: a kit folder the user may not write serves
    // as long as nothing needs to change.
    if (linesOnDisk(path) == wanted) return std::nullopt;
    return writeTextFile(path, QString::fromStdString(kit::joinLines(wanted)));
}

void reportSaveFailure(const QString& failure) {
    // A plain box: nothing went wrong in the editor, the folder did not take the file.
    ui::prompter().showError(nullptr, "Configuration",
                             "Config.cfg could not be written in " + installFolder() + ": " + failure +
                                 "\nIt keeps the lines it had: the compiler, the build and the next start "
                                 "read those.");
}

}  // namespace editor
