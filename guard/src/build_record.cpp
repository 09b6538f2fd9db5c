#include "guard/build_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "guard/whole_file.h"
#include "kit/text_lines.h"

namespace guard {
namespace {

using Entry = BuildRecord::Entry;

constexpr std::string_view kHeader = "# Tesvo Zorid build record";

// A path the record may name: relative, inside the project folder, no "." or ".." anywhere.
bool insideFolder(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// A path on one line of the record: "\" and line ends escaped.
std::string escaped(std::string_view path) {
    std::string out;
    for (char c : path) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

std::string format(const Entry& entry) {
    char fields[96] = {};
    switch (entry.type) {
        case 'F':
            std::snprintf(fields, sizeof fields, "F %llu %lld %lld %lld ", entry.inode, entry.size,
                          entry.seconds, entry.nanoseconds);
            break;
        case 'D':
            std::snprintf(fields, sizeof fields, "D %llu ", entry.inode);
            break;
        case 'W':
            std::snprintf(fields, sizeof fields, "W %c ", entry.kind);
            break;
        default:
            std::snprintf(fields, sizeof fields, "%c ", entry.type);
            break;
    }
    return fields + escaped(entry.path);
}

// One line of the record; nothing for a line that is no entry (the header, a damaged line).
std::optional<Entry> parse(const std::string& line) {
    Entry entry;
    if (line.size() < 3 || line[1] != ' ') return std::nullopt;
    entry.type = line[0];
    int used = 0;
    switch (entry.type) {
        case 'F':
            if (std::sscanf(line.c_str(), "F %llu %lld %lld %lld %n", &entry.inode, &entry.size,
                            &entry.seconds, &entry.nanoseconds, &used) != 4)
                return std::nullopt;
            break;
        case 'D':
            if (std::sscanf(line.c_str(), "D %llu %n", &entry.inode, &used) != 1) return std::nullopt;
            break;
        case 'W':
            if (line.size() < 5 || line[3] != ' ' ||
                std::string_view("fdcm").find(line[2]) == std::string_view::npos)
                return std::nullopt;
            entry.kind = line[2];
            used = 4;
            break;
        case 'K':
        case 'X':
            used = 2;
            break;
        default:
            return std::nullopt;
    }
    if (used <= 0 || static_cast<size_t>(used) > line.size()) return std::nullopt;
    entry.path = unescaped(std::string_view(line).substr(static_cast<size_t>(used)));
    if (!insideFolder(entry.path)) return std::nullopt;
    return entry;
}

bool lstatOf(const std::string& path, struct stat& info) {
    return ::lstat(path.c_str(), &info) == 0;
}

bool exists(const std::string& path) {
    struct stat info {};
    return lstatOf(path, info);
}

Entry identity(char type, const struct stat& info, const std::string& path) {
    Entry entry;
    entry.type = type;
    entry.inode = static_cast<unsigned long long>(info.st_ino);
    if (type == 'F') {
        entry.size = static_cast<long long>(info.st_size);
        entry.seconds = static_cast<long long>(info.st_mtim.tv_sec);
        entry.nanoseconds = static_cast<long long>(info.st_mtim.tv_nsec);
    }
    entry.path = path;
    return entry;
}

// Whether the file or folder at the entry's path is still the one recorded.
bool stillTheKits(const std::string& folder, const Entry& entry) {
    struct stat info {};
    if (!lstatOf(folder + entry.path, info)) return false;
    const Entry now = identity(entry.type, info, entry.path);
    if (entry.type == 'D') return S_ISDIR(info.st_mode) && now.inode == entry.inode;
    return S_ISREG(info.st_mode) && now.inode == entry.inode && now.size == entry.size &&
           now.seconds == entry.seconds && now.nanoseconds == entry.nanoseconds;
}

int removeEntry(const char* path, const struct stat*, int type, struct FTW*) {
    if (type == FTW_DP || type == FTW_D || type == FTW_DNR) {
        ::rmdir(path);
    } else {
        ::unlink(path);
    }
    return 0;
}

// Removes the file, link or folder at `path` with all it holds; a link goes as a link, and the walk opens
// one folder at a time and never leaves the file system.
void removeTree(const std::string& path) {
    struct stat info {};
    if (!lstatOf(path, info)) return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(path.c_str());
        return;
    }
    ::nftw(path.c_str(), removeEntry, 1, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
}

// Whether `name` is the class `stem` or one of its inner classes.
bool inGroup(std::string_view name, std::string_view stem) {
    if (!name.ends_with(".class")) return false;
    name.remove_suffix(6);
    return name == stem || (name.starts_with(stem) && name.size() > stem.size() && name[stem.size()] == '$');
}

// A path's folder ("" at the top) and its last name.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// The files of a class group (<folder>/<stem>), relative to the project folder.
std::vector<std::string> groupFiles(const std::string& folder, const std::string& group) {
    const auto [dir, stem] = splitPath(group);
    std::vector<std::string> files;
    struct stat info {};
    // A link in the package folder's place leads out of the project: nothing there is the build's.
    if (!dir.empty() && (!lstatOf(folder + dir, info) || !S_ISDIR(info.st_mode))) return files;
    DIR* entries = ::opendir((folder + (dir.empty() ? "." : dir)).c_str());
    if (!entries) return files;
    while (const dirent* entry = ::readdir(entries)) {
        if (inGroup(entry->d_name, stem))
            files.push_back(dir.empty() ? entry->d_name : dir + "/" + entry->d_name);
    }
    ::closedir(entries);
    return files;
}

bool under(const std::string& path, const std::string& place) {
    return path == place ||
           (path.size() > place.size() && path.starts_with(place) && path[place.size()] == '/');
}

// Folders deepest first, so that each is empty when its turn comes.
bool deeperFirst(const Entry& a, const Entry& b) {
    return std::count(a.path.begin(), a.path.end(), '/') > std::count(b.path.begin(), b.path.end(), '/');
}

}  // namespace

std::string keptName(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, start) + "." + path.substr(start) + ".tzkept";
}

BuildRecord::BuildRecord(std::string folder) : folder_(std::move(folder)) {}

BuildRecord::~BuildRecord() {
    releaseSpare();
}

void BuildRecord::takeSpare() {
    if (spare_ < 0) spare_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

void BuildRecord::releaseSpare() {
    if (spare_ >= 0) ::close(spare_);
    spare_ = -1;
}

void BuildRecord::load() {
    releaseSpare();
    entries_.clear();
    if (auto text = kit::readFile(folder_ + std::string(kBuildRecordName))) {
        for (const std::string& line : kit::splitLines(*text)) {
            if (auto entry = parse(line)) entries_.push_back(std::move(*entry));
        }
    }
    recover();
    takeSpare();
}

void BuildRecord::recover() {
    const bool pending = std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.type == 'W' || e.type == 'K' || e.type == 'X';
    });
    if (!pending) return;
    releaseSpare();
    for (const Entry& entry : entries_) {
        if (entry.type == 'X') removeTree(folder_ + keptName(entry.path));
    }
    // What was set aside comes back over the build's work; a place whose thing was never set aside, or is
    // back already, holds the user's thing.
    std::set<std::string> users;
    for (const Entry& entry : entries_) {
        if (entry.type != 'K') continue;
        const std::string kept = folder_ + keptName(entry.path);
        if (exists(kept)) {
            removeTree(folder_ + entry.path);
            ::rename(kept.c_str(), (folder_ + entry.path).c_str());
        }
        users.insert(entry.path);
    }
    // The places lose what the build wrote: files and folders first, then a package folder it made, once
    // empty.
    for (const char pass : {'f', 'm'}) {
        for (const Entry& entry : entries_) {
            if (entry.type != 'W' || (pass == 'm') != (entry.kind == 'm')) continue;
            if (entry.kind == 'c') {
                for (const std::string& file : groupFiles(folder_, entry.path))
                    if (!users.count(file)) ::unlink((folder_ + file).c_str());
            } else if (entry.kind == 'm') {
                struct stat info {};
                if (users.count(entry.path) || !lstatOf(folder_ + entry.path, info)) continue;
                if (S_ISDIR(info.st_mode)) {
                    ::rmdir((folder_ + entry.path).c_str());
                } else {
                    ::unlink((folder_ + entry.path).c_str());
                }
            } else if (!users.count(entry.path)) {
                removeTree(folder_ + entry.path);
            }
        }
    }
    std::vector<Entry> kept;
    for (Entry& entry : entries_)
        if (entry.type == 'F' || entry.type == 'D') kept.push_back(std::move(entry));
    save(kept);
    entries_ = std::move(kept);
    takeSpare();
}

void BuildRecord::removeKits(const std::function<bool(const std::string&)>& at) {
    std::vector<Entry> folders, rest;
    for (Entry& entry : entries_) {
        if (!at(entry.path) || (entry.type != 'F' && entry.type != 'D')) {
            rest.push_back(std::move(entry));
        } else if (entry.type == 'D') {
            folders.push_back(std::move(entry));
        } else if (stillTheKits(folder_, entry)) {
            ::unlink((folder_ + entry.path).c_str());
        }
    }
    std::stable_sort(folders.begin(), folders.end(), deeperFirst);
    for (const Entry& entry : folders) {
        // A folder that holds something of the user's stays, and stays the kit's.
        if (stillTheKits(folder_, entry) && ::rmdir((folder_ + entry.path).c_str()) != 0 &&
            errno == ENOTEMPTY)
            rest.push_back(entry);
    }
    entries_ = std::move(rest);
}

int BuildRecord::claim(const std::vector<BuildPlace>& places) {
    std::vector<Entry> added;
    std::vector<std::string> aside;
    std::set<std::string> newFolders;  // package folders this build makes: nothing in them is the user's
    auto place = [&](char kind, const std::string& path) {
        Entry entry;
        entry.type = 'W';
        entry.kind = kind;
        entry.path = path;
        added.push_back(entry);
    };
    auto setAside = [&](const std::string& path) {
        aside.push_back(path);
        Entry entry;
        entry.type = 'K';
        entry.path = path;
        added.push_back(entry);
    };
    for (const BuildPlace& p : places) {
        if (!insideFolder(p.path)) continue;
        const std::string at = folder_ + p.path;
        struct stat info {};
        switch (p.kind) {
            case BuildPlace::Kind::File:
            case BuildPlace::Kind::Tree:
                removeKits([&](const std::string& path) { return under(path, p.path); });
                if (lstatOf(at, info)) {
                    // A folder where a file goes stays where it is, and is no place of the build's: the
                    // file's write fails and names it.
                    if (p.kind == BuildPlace::Kind::File && S_ISDIR(info.st_mode)) break;
                    setAside(p.path);
                }
                place(p.kind == BuildPlace::Kind::File ? 'f' : 'd', p.path);
                break;
            case BuildPlace::Kind::Folder:
                if (lstatOf(at, info) && S_ISDIR(info.st_mode)) break;
                if (exists(at)) setAside(p.path);
                newFolders.insert(p.path);
                place('m', p.path);
                break;
            case BuildPlace::Kind::Classes: {
                const auto [dir, stem] = splitPath(p.path);
                if (!newFolders.count(dir)) {
                    std::vector<Entry> rest;
                    for (Entry& entry : entries_) {
                        const auto [entryDir, name] = splitPath(entry.path);
                        const bool member = entry.type == 'F' && entryDir == dir && inGroup(name, stem);
                        if (member && stillTheKits(folder_, entry)) ::unlink((folder_ + entry.path).c_str());
                        if (!member) rest.push_back(std::move(entry));
                    }
                    entries_ = std::move(rest);
                    for (const std::string& file : groupFiles(folder_, p.path)) setAside(file);
                }
                place('c', p.path);
                break;
            }
        }
    }
    std::vector<Entry> next = entries_;
    next.insert(next.end(), added.begin(), added.end());
    if (const int error = save(next)) return error;
    entries_ = std::move(next);
    for (const std::string& path : aside) {
        if (::rename((folder_ + path).c_str(), (folder_ + keptName(path)).c_str()) != 0) return errno;
    }
    return 0;
}

void BuildRecord::recordAt(const std::string& path, std::vector<Entry>& into) const {
    struct stat info {};
    if (!lstatOf(folder_ + path, info)) return;
    if (S_ISREG(info.st_mode)) {
        into.push_back(identity('F', info, path));
        return;
    }
    if (!S_ISDIR(info.st_mode)) return;
    into.push_back(identity('D', info, path));
    DIR* entries = ::opendir((folder_ + path).c_str());
    if (!entries) return;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(entries);
    for (const std::string& name : names) recordAt(path + "/" + name, into);
}

int BuildRecord::commit(const std::vector<std::string>& inputs) {
    // The places the build left empty get back what was set aside: its manifest and build script are
    // gone, the user's stay (and are no output of the build's).
    std::set<std::string> users;
    for (const Entry& entry : entries_) {
        const std::string kept = folder_ + keptName(entry.path);
        if (entry.type == 'K' && exists(kept) && !exists(folder_ + entry.path) &&
            ::rename(kept.c_str(), (folder_ + entry.path).c_str()) == 0)
            users.insert(entry.path);
    }
    std::vector<Entry> next;
    std::set<std::string> places;
    for (const Entry& entry : entries_)
        if (entry.type == 'W') places.insert(entry.path);
    for (const Entry& entry : entries_) {
        if ((entry.type == 'F' || entry.type == 'D') && !places.count(entry.path) &&
            stillTheKits(folder_, entry))
            next.push_back(entry);
    }
    for (const Entry& entry : entries_) {
        if (entry.type != 'W' || users.count(entry.path)) continue;
        if (entry.kind == 'c') {
            for (const std::string& file : groupFiles(folder_, entry.path))
                if (!users.count(file)) recordAt(file, next);
        } else if (entry.kind == 'm') {
            struct stat info {};
            if (lstatOf(folder_ + entry.path, info) && S_ISDIR(info.st_mode))
                next.push_back(identity('D', info, entry.path));
        } else {
            recordAt(entry.path, next);
        }
    }
    for (const std::string& input : inputs) {
        if (!insideFolder(input)) continue;
        next.erase(std::remove_if(next.begin(), next.end(), [&](const Entry& e) { return e.path == input; }),
                   next.end());
        recordAt(input, next);
    }
    // Where the build's output now stands, what was set aside goes.
    std::vector<std::string> drop;
    for (const Entry& entry : entries_) {
        if (entry.type == 'K' && exists(folder_ + keptName(entry.path))) {
            Entry gone;
            gone.type = 'X';
            gone.path = entry.path;
            next.push_back(gone);
            drop.push_back(entry.path);
        }
    }
    if (const int error = save(next)) return error;
    releaseSpare();
    for (const std::string& path : drop) removeTree(folder_ + keptName(path));
    takeSpare();
    next.erase(std::remove_if(next.begin(), next.end(), [](const Entry& e) { return e.type == 'X'; }),
               next.end());
    entries_ = std::move(next);
    return 0;
}

void BuildRecord::removeAll() {
    recover();
    removeKits([](const std::string&) { return true; });
    save(entries_);
    // The run ends now: what is left to do (the compiler's own files) has the descriptor.
    releaseSpare();
}

int BuildRecord::note(const std::vector<std::string>& paths) {
    std::vector<Entry> next;
    for (const Entry& entry : entries_) {
        if (std::none_of(paths.begin(), paths.end(),
                         [&](const std::string& p) { return under(entry.path, p); }))
            next.push_back(entry);
    }
    for (const std::string& path : paths)
        if (insideFolder(path)) recordAt(path, next);
    if (const int error = save(next)) return error;
    entries_ = std::move(next);
    return 0;
}

int BuildRecord::save(const std::vector<Entry>& entries) {
    const std::string file = folder_ + std::string(kBuildRecordName);
    releaseSpare();
    int error = 0;
    if (entries.empty()) {
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) error = errno;
    } else {
        std::string text = std::string(kHeader) + "\n";
        for (const Entry& entry : entries) text += format(entry) + "\n";
        error = replaceFile(file, text, 0644);
    }
    takeSpare();
    return error;
}

}  // namespace guard
