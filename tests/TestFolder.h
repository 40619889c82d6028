// A throw-away program folder for tests: made under the system's temporary folder, removed after.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

class TestFolder {
public:
    TestFolder() {
        std::random_device device;
        m_path = std::filesystem::temp_directory_path() /
                 ("korvel-test-" + std::to_string(device()) + "-" + std::to_string(device()));
        std::filesystem::create_directories(m_path);
    }
    ~TestFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// Writes a file (relative path with slashes), creating its folders.
    void Write(const std::string& relative, std::string_view bytes) const {
        const auto file = m_path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    /// The bytes of a file, "" when it does not exist.
    std::string Read(const std::string& relative) const {
        std::ifstream in(m_path / relative, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    bool Exists(const std::string& relative) const { return std::filesystem::exists(m_path / relative); }

    /// Copies a whole folder's content into this one.
    void CopyFrom(const std::filesystem::path& source) const {
        std::filesystem::copy(source, m_path,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path m_path;
};
