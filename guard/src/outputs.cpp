#include "guard/outputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "guard/whole_file.h"

namespace guard {

bool isGeneratedSource(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // The marker and the line ends around it: the file's tail is enough.
    const std::size_t tail = kGeneratedMarker.size() + 4;
    const off_t size = info.st_size;
    const off_t start = size > static_cast<off_t>(tail) ? size - static_cast<off_t>(tail) : 0;
    // Never blocks, should a FIFO have taken the file's place since.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    std::string bytes(static_cast<std::size_t>(size - start), '\0');
    ssize_t n = ::pread(fd, bytes.data(), bytes.size(), start);
    ::close(fd);
    if (n < 0) return false;
    bytes.resize(static_cast<std::size_t>(n));
    return withoutGeneratedMarker(bytes).size() != bytes.size();
}

std::string_view withoutGeneratedMarker(std::string_view text) {
    std::string_view rest = text;
    if (rest.ends_with('\n')) rest.remove_suffix(1);
    if (rest.ends_with('\r')) rest.remove_suffix(1);
    if (!rest.ends_with(kGeneratedMarker)) return text;
    rest.remove_suffix(kGeneratedMarker.size());
    return rest.empty() || rest.ends_with('\n') ? rest : text;
}

int handOverSource(const std::string& path) {
    if (!isGeneratedSource(path)) return 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    struct stat info {};
    std::string bytes;
    int error = ::fstat(fd, &info) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(info.st_mode)) error = EINVAL;
    char buffer[65536];
    for (ssize_t n = 1; error == 0 && n > 0;) {
        n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) error = errno;
        if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (error != 0) return error;
    return replaceFile(path, withoutGeneratedMarker(bytes), info.st_mode & 07777);
}

bool mayWriteSource(const std::string& path) {
    struct stat info {};
    // Nothing there, or a path that cannot be reached: the write itself reports that.
    if (::lstat(path.c_str(), &info) != 0) return true;
    return isGeneratedSource(path);
}

std::optional<std::string> fileNameCause(std::string_view name) {
    if (name.empty()) return std::string("The name is empty.");
    if (name == "." || name == "..")
        return "The name \"" + std::string(name) + "\" names a folder, not a file.";
    if (name.find('/') != std::string_view::npos)
        return std::string("The name holds \"/\", which separates folders.");
    if (name.find('\0') != std::string_view::npos) return std::string("The name holds the byte 0x00.");
    if (name.size() > kMaxNameBytes) {
        return "The name is longer than " + std::to_string(kMaxNameBytes) + " bytes (it has " +
               std::to_string(name.size()) + ").";
    }
    return std::nullopt;
}

bool isFileName(std::string_view name) {
    return !fileNameCause(name);
}

IncludeKind includeKind(const std::string& folder, const std::string& name) {
    auto regularFile = [](const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    };
    const std::string base = folder + name;
    if (regularFile(base + ".java") && !isGeneratedSource(base + ".java")) return IncludeKind::JavaClass;
    return regularFile(base + ".bss") ? IncludeKind::Source : IncludeKind::Missing;
}

}  // namespace guard
