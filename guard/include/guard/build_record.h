#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What the kit's builds made in a project folder, so that a failure removes what the kit made and nothing
// else. A file or folder is the kit's while it is the very one a build recorded: the same inode, and for a
// file the same size and modification time. One changed or put there since is the user's.
namespace guard {

// The record, a hidden file of the project folder beside the lock file; gone when it holds nothing.
inline constexpr std::string_view kBuildRecordName = ".tzbuild";

// A place a build writes, relative to the project folder.
struct BuildPlace {
    enum class Kind {
        File,     // a file written whole: the suite, the page, a script, the runtime copy
        Tree,     // a folder made anew with all it holds: tmpclasses/, classes/
        Classes,  // a class and its inner classes in a package folder: `path` is <folder>/<Class>
        Folder,   // a package folder the build writes into beside what the user keeps there (Game/)
    };
    Kind kind;
    std::string path;
};

// The record of one project folder, used only by the holder of the folder's lock. A build journals the
// places it writes before it writes them (claim), so that whatever ends it, the next run knows its work
// from the user's files:
// - the kit's earlier output at a place goes at once; a thing of the user's there (a file, a folder, a
//   link) is set aside under a hidden name beside it (".<name>.tzkept");
// - when the build's result is whole (commit) what stands at its places is recorded as the kit's, and
//   what was set aside comes back where the build left the place empty (the manifest, the build script)
//   or goes where the build's output now stands (a success may replace the user's file by its suite);
// - after a failure (removeAll), and at the next load after a run killed outright, the places lose what
//   the build wrote and get back what was set aside.
// Nothing the record holds is trusted further than the project folder: an entry whose path leaves it is
// passed over. Every removal needs no descriptor but a folder walk's one, and load() keeps one spare
// descriptor for the record's own writes, so the rule holds at the limit of open files.
class BuildRecord {
public:
    // `folder`: the project folder with its trailing "/", or "" for the working folder.
    explicit BuildRecord(std::string folder = "");
    ~BuildRecord();
    BuildRecord(const BuildRecord&) = delete;
    BuildRecord& operator=(const BuildRecord&) = delete;

    // Reads the record, then finishes what a run killed outright left of its places.
    void load();
    // Before a build writes anything at `places` (a Folder before the Classes inside it). Returns 0, or
    // the errno of the record's write or of a setting aside (nothing the user had is then at risk).
    int claim(const std::vector<BuildPlace>& places);
    // The build's result is whole: records it, and with it `inputs` the kit wrote for it (the compiler's
    // descriptor). Returns 0, or the errno of the record's write (the places are then still the build's,
    // for removeAll()).
    int commit(const std::vector<std::string>& inputs = {});
    // A run that failed or was refused: the places of a build at work lose what it wrote and get back what
    // was set aside, and every output the record holds goes (a folder only once nothing else is in it).
    void removeAll();
    // Records what stands at each of `paths` (a file, or a folder with all it holds) as the kit's.
    int note(const std::vector<std::string>& paths);
    // Gives back the spare descriptor while another program works in the folder (the record is read again,
    // and the spare taken again, before its next write).
    void releaseSpare();

    struct Entry {
        char type = 0;  // 'F' file, 'D' folder, 'W' place of a build at work, 'K' set aside, 'X' to drop
        char kind = 0;  // of a place: 'f', 'd', 'c', 'm' (BuildPlace::Kind)
        unsigned long long inode = 0;
        long long size = 0;
        long long seconds = 0;
        long long nanoseconds = 0;
        std::string path;
    };

private:
    void recover();
    // Removes the kit's outputs the record holds at the paths `at` takes, and forgets them.
    void removeKits(const std::function<bool(const std::string&)>& at);
    void recordAt(const std::string& path, std::vector<Entry>& into) const;
    int save(const std::vector<Entry>& entries);
    void takeSpare();

    std::string folder_;
    std::vector<Entry> entries_;
    int spare_ = -1;
};

// The hidden name a thing at `path` is set aside under: ".<name>.tzkept" beside it.
std::string keptName(const std::string& path);

}  // namespace guard
