// Case-insensitive resolution of the game's backslash paths on a case-sensitive file system.
#include "platform/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace files {

namespace {

char LowerAscii(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The entry of `folder` whose name equals `name` without regard to case; empty when none.
std::string FindEntry(const std::filesystem::path& folder, const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(folder / name, ec)) return name;
    std::string found;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualsIgnoreCase(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    }
    return found;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::filesystem::path ProgramFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return std::filesystem::current_path();
    return std::filesystem::path(std::string(buffer.data(), static_cast<size_t>(n))).parent_path();
}

std::filesystem::path TempFolder() {
    std::error_code ec;
    auto folder = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : folder;
}

std::filesystem::path MakeRunFolder() {
    std::string pattern = (TempFolder() / "korvel-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return TempFolder();
    return pattern;
}

std::filesystem::path Resolve(std::string_view gamePath) {
    std::string text(gamePath);
    std::replace(text.begin(), text.end(), '\\', '/');
    const bool absolute = !text.empty() && text.front() == '/';
    std::filesystem::path result = absolute ? std::filesystem::path("/") : std::filesystem::path();
    bool matching = true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t slash = text.find('/', start);
        if (slash == std::string::npos) slash = text.size();
        const std::string component = text.substr(start, slash - start);
        start = slash + 1;
        if (component.empty() || component == ".") continue;
        if (matching && component != "..") {
            const std::string found = FindEntry(result.empty() ? "." : result, component);
            if (!found.empty()) {
                result /= found;
                continue;
            }
            matching = false;
        }
        result /= component;
    }
    return result;
}

std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view gamePath) {
    return Resolve(folder.string() + "/" + std::string(gamePath));
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one backtracking point for the last '*'.
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string name = it->path().filename().string();
        if (MatchesPattern(name, pattern)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace files
