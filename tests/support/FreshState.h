// Empty, private folders for the program's saved game, data and settings, so that a test or a
// measuring run never reads or writes a player's files, nor another run's. The standard library
// alone, for the tests and the tools alike.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace test_support {

class FreshState {
public:
    // Makes a new folder under the system's temporary one, with `state`, `data` and `config`
    // inside.
    FreshState() {
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "tamore-state-XXXXXX").string();
        if (error || mkdtemp(pattern.data()) == nullptr)
            return;
        root_ = pattern;
        if (std::filesystem::create_directory(root_ / "state", error) &&
            std::filesystem::create_directory(root_ / "data", error) &&
            std::filesystem::create_directory(root_ / "config", error))
            valid_ = true;
    }
    ~FreshState() {
        std::error_code error;
        if (!root_.empty())
            std::filesystem::remove_all(root_, error);
    }
    FreshState(const FreshState&) = delete;
    FreshState& operator=(const FreshState&) = delete;

    bool Valid() const { return valid_; }
    std::string StateHome() const { return (root_ / "state").string(); }
    std::string DataHome() const { return (root_ / "data").string(); }
    std::string ConfigHome() const { return (root_ / "config").string(); }

    // What the program must find in its environment to use these folders.
    std::vector<std::pair<std::string, std::string>> Variables() const {
        return {{"XDG_STATE_HOME", StateHome()},
                {"XDG_DATA_HOME", DataHome()},
                {"XDG_CONFIG_HOME", ConfigHome()}};
    }

private:
    std::filesystem::path root_;
    bool valid_ = false;
};

} // namespace test_support
