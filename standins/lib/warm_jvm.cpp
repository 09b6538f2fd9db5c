#include "warm_jvm.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "kit/key_value_lines.h"
#include "kit/program_folder.h"
#include "kit/text_lines.h"

#ifndef TZ_TOOL_JVM_OPTIONS
#error "TZ_TOOL_JVM_OPTIONS: the JVM options of the kit's Java tools, blank-separated"
#endif
#if !defined(TZ_TOOL_JAVA) || !defined(TZ_JAVA) || !defined(TZ_ECJ_JAR) || !defined(TZ_PROGUARD_JAR)
#error "TZ_TOOL_JAVA, TZ_JAVA, TZ_ECJ_JAR, TZ_PROGUARD_JAR: the Java installation the kit was built with"
#endif
#if !defined(TZ_JAVA_PACKAGE) || !defined(TZ_ECJ_PACKAGE) || !defined(TZ_PROGUARD_PACKAGE)
#error "TZ_JAVA_PACKAGE, TZ_ECJ_PACKAGE, TZ_PROGUARD_PACKAGE: the packages that hold them, or \"\""
#endif

namespace standins {

std::string usableArchive(const std::string& folder, const std::string& tool) {
    std::string found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return found;
    const std::string prefix = tool + ".";
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() <= prefix.size() + 4 || name.rfind(prefix, 0) != 0 || !name.ends_with(".jsa"))
            continue;
        std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
        if (digits.empty() || digits.size() > 18 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::string path = folder + "/" + name;
        struct stat info {};
        if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<unsigned long long>(info.st_size) == std::stoull(digits) &&
            ::access(path.c_str(), R_OK) == 0) {
            found = path;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool transparentHugePages(const std::string& setting) {
    std::ifstream file(setting);
    std::string line;
    return std::getline(file, line) && line.find('[') != std::string::npos &&
           line.find("[never]") == std::string::npos;
}

std::vector<std::string> warmJvm(const std::string& java, const std::string& tool) {
    std::vector<std::string> argv = {java};
    const std::string options = TZ_TOOL_JVM_OPTIONS;
    for (size_t at = 0; at < options.size();) {
        size_t end = options.find(' ', at);
        if (end == std::string::npos) end = options.size();
        if (end > at) argv.push_back(options.substr(at, end - at));
        at = end + 1;
    }
    // The heap in pages of 2 MB where the kernel gives them on request: a run's allocations then fault a
    // few pages in instead of thousands, each of which costs dearly on a virtual machine.
    if (transparentHugePages()) argv.push_back("-XX:+UseTransparentHugePages");
    std::string folder = kit::programFolder();
    std::string archive = folder.empty() ? "" : usableArchive(folder, tool);
    if (!archive.empty()) argv.push_back("-XX:SharedArchiveFile=" + archive);
    argv.insert(argv.end(), ownJvmOptions().begin(), ownJvmOptions().end());
    return argv;
}

const std::vector<std::string>& ownJvmOptions() {
    // Given a file, the JVM takes none from its working folder, and writes its reports where it is told;
    // /dev/null always opens (a file that did not would send the report back to the working folder).
    static const std::vector<std::string> options = {
        "-XX:Flags=/dev/null", "-XX:CompileCommandFile=/dev/null", "-XX:ErrorFile=/dev/null",
        "-XX:ReplayDataFile=/dev/null", "-XX:-UsePerfData"};
    return options;
}

int execTool(const std::string& tool, const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    std::cerr << tool << ": cannot start " << argv.front() << ": " << std::strerror(errno) << "\n";
    return 127;
}

void ownJavaSettings() {
    for (const char* variable : {"JAVA_TOOL_OPTIONS", "JDK_JAVA_OPTIONS", "_JAVA_OPTIONS"})
        ::unsetenv(variable);
    if (const char* own = std::getenv("TZ_TOOL_JAVA_OPTIONS")) ::setenv("JDK_JAVA_OPTIONS", own, 1);
    struct rlimit core {};
    if (::getrlimit(RLIMIT_CORE, &core) == 0 && core.rlim_cur != 0) {
        core.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &core);
    }
}

JavaInstallation javaInstallation() {
    JavaInstallation installation{TZ_TOOL_JAVA, TZ_JAVA, TZ_ECJ_JAR, TZ_PROGUARD_JAR};
    const std::string folder = kit::programFolder();
    if (folder.empty()) return installation;
    const std::optional<kit::Lines> lines = kit::readLines(folder + "/java-installation");
    if (!lines) return installation;
    for (auto [key, field] :
         {std::pair{"java", &installation.java}, std::pair{"launcher", &installation.launcher},
          std::pair{"compiler", &installation.compiler}, std::pair{"proguard", &installation.proguard}}) {
        if (auto value = kit::valueOf(*lines, key)) *field = *value;
    }
    return installation;
}

namespace {

unsigned little(const unsigned char* bytes, int count) {
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

std::optional<std::string> jarFault(const std::string& jar, const std::string& entry) {
    const int fd = ::open(jar.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0) ::close(fd);
        return "is missing";
    }
    auto read = [&](off_t at, size_t count) {
        std::string bytes(count, '\0');
        const ssize_t n = ::pread(fd, bytes.data(), count, at);
        bytes.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return bytes;
    };
    const off_t size = info.st_size;
    std::optional<std::string> fault;
    if (size == 0) fault = "is empty";
    // A zip archive ends with the record of its directory (22 bytes and a comment of at most 64 KiB), which
    // gives where the directory lies; a copy cut short or overwritten has none that fits.
    std::string directory;
    if (!fault) {
        const off_t tailStart = size > 65557 ? size - 65557 : 0;
        const std::string tail = read(tailStart, static_cast<size_t>(size - tailStart));
        const size_t end =
            tail.size() >= 22 ? tail.rfind(std::string("PK\5\6", 4), tail.size() - 22) : std::string::npos;
        const auto* record =
            reinterpret_cast<const unsigned char*>(tail.data() + (end == std::string::npos ? 0 : end));
        const off_t length = end == std::string::npos ? 0 : little(record + 12, 4);
        const off_t offset = end == std::string::npos ? 0 : little(record + 16, 4);
        // A directory past 4 GiB or 65535 entries (zip64) is left to the JVM to read.
        if (end != std::string::npos && (offset == 0xFFFFFFFF || length == 0xFFFFFFFF)) {
            ::close(fd);
            return std::nullopt;
        }
        if (end == std::string::npos || offset + length > tailStart + static_cast<off_t>(end))
            fault = "is damaged";
        else
            directory = read(offset, static_cast<size_t>(length));
        if (!fault &&
            (directory.size() != static_cast<size_t>(length) || directory.compare(0, 4, "PK\1\2", 4) != 0))
            fault = "is damaged";
    }
    ::close(fd);
    // The entries' names stand in the directory, each after its record's 46 bytes.
    if (!fault && directory.find(entry) == std::string::npos) fault = "does not hold " + entry;
    return fault;
}

bool jarReadsWhole(const std::string& jar) {
    int error = 0;
    // The stricter checks hold each entry's local header against the directory.
    zip_t* archive = ::zip_open(jar.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) return false;
    bool whole = true;
    const zip_int64_t entries = ::zip_get_num_entries(archive, 0);
    std::string buffer(65536, '\0');
    for (zip_int64_t i = 0; whole && i < entries; ++i) {
        zip_file_t* entry = ::zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!entry) {
            whole = false;
            break;
        }
        // Read to its end, where the checksum is compared.
        zip_int64_t n;
        while ((n = ::zip_fread(entry, buffer.data(), buffer.size())) > 0) {
        }
        whole = n == 0;
        ::zip_fclose(entry);
    }
    ::zip_discard(archive);
    return whole;
}

namespace {

std::string damagedLine(const std::string& what, const std::string& file, const std::string& fault,
                        const std::string& package) {
    std::string line = "Error: The kit's " + what + " " + file + " " + fault + "; repair it with ";
    if (!package.empty())
        return line + "apt-get install --reinstall " + package + " (or scripts/install-deps)";
    return line + "scripts/install-deps";
}

}  // namespace

std::string damagedInsideLine(const JavaInstallation& installation, bool compiler) {
    if (compiler) return damagedLine("Java compiler", installation.compiler, "is damaged", TZ_ECJ_PACKAGE);
    return damagedLine("preverifier", installation.proguard, "is damaged", TZ_PROGUARD_PACKAGE);
}

std::optional<std::string> damagedInside(const JavaInstallation& installation, bool compiler) {
    if (jarReadsWhole(compiler ? installation.compiler : installation.proguard)) return std::nullopt;
    return damagedInsideLine(installation, compiler);
}

std::optional<std::string> runnableJava(const JavaInstallation& installation) {
    for (const std::string& java : {installation.java, installation.launcher}) {
        struct stat info {};
        if (!java.empty() && ::stat(java.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(java.c_str(), X_OK) == 0)
            return java;
    }
    return std::nullopt;
}

std::vector<std::string> toolJvm(const JavaInstallation& installation, const std::string& tool) {
    const std::string java = runnableJava(installation).value_or(installation.java);
    if (java == installation.java) return warmJvm(java, tool);
    std::vector<std::string> argv = {java, "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC"};
    argv.insert(argv.end(), ownJvmOptions().begin(), ownJvmOptions().end());
    return argv;
}

std::optional<std::string> damagedPart(const JavaInstallation& installation, bool compiler, bool proguard) {
    if (!runnableJava(installation))
        return damagedLine("Java runtime", installation.java, "is missing", TZ_JAVA_PACKAGE);
    if (compiler) {
        if (auto fault = jarFault(installation.compiler, kCompilerMain))
            return damagedLine("Java compiler", installation.compiler, *fault, TZ_ECJ_PACKAGE);
    }
    if (proguard) {
        if (auto fault = jarFault(installation.proguard, kProguardMain))
            return damagedLine("preverifier", installation.proguard, *fault, TZ_PROGUARD_PACKAGE);
    }
    return std::nullopt;
}

}  // namespace standins
