// HTML log pages: each entry rewrites the whole page with the entry added before its END marker.
#include "startup/clsLogWrite.h"

#include <fstream>

#include "core/Text.h"
#include "platform/Files.h"
#include "startup/TextFile.h"

namespace {

// WriteLog finds the first of each marker and rebuilds the page around the text between them, so
// both must appear once and in this order.
constexpr std::string_view kStartMarker = "<!--START-->";
constexpr std::string_view kEndMarker = "<!--END-->";
constexpr const char* kCrLf = "\r\n";

// The head every page is written with, up to and including " <body>".
std::string PageHead(const std::string& file) {
    // Each head line ends in CR LF, the same line end WriteLog gives the page text it reads back,
    // so a rewritten page keeps one kind of line end.
    std::string head;
    for (const std::string& line :
         {std::string("<html>"), std::string(" <head>"), std::string("  <meta charset=\"utf-8\">"),
          "  <title>" + file + "</title>", std::string("  <style>body { font-family:'Trebuchet MS';font-size:70% } "),
          std::string("  b { color:red }</style>"), std::string(" </head>"), std::string(" <body>")}) {
        head += line + kCrLf;
    }
    return head;
}

}  // namespace

std::string NewLogPage(const std::string& file) {
    // A fresh page has the two markers touching on one line, so the first entry starts from an
    // empty body.
    return PageHead(file) + "  <!--START--><!--END--> </body>" + kCrLf + "</html>" + kCrLf;
}

clsLogWrite::clsLogWrite(std::filesystem::path programFolder) : m_programFolder(std::move(programFolder)) {}

std::filesystem::path clsLogWrite::PagePath(const std::string& file) const {
    return files::Resolve(m_programFolder, "\\log\\" + file);
}

void clsLogWrite::WriteLog(const std::string& message, const std::string& file) const {
    std::error_code ec;
    const std::filesystem::path path = PagePath(file);
    // A failure to create the folder is ignored here; the page write below then fails and the call
    // returns without an entry.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (!std::filesystem::exists(path, ec)) {
        // Only a missing page is created; when that write fails the call ends, and with an empty
        // message the new page is all that is written.
        if (!WriteFileBytes(path, NewLogPage(file))) return;
    }
    if (message.empty()) return;

    const auto bytes = ReadFileBytes(path);
    if (!bytes) return;
    // The page is rejoined with CR LF line ends before the markers are searched, so a page saved
    // with CR or LF line ends is still found and rebuilt.
    const std::string page = JoinLinesCrLf(text::SplitLines(text::FromFileBytes(*bytes)));
    const size_t start = page.find(kStartMarker);
    const size_t end = page.find(kEndMarker);
    // A page whose markers are gone or out of order keeps its text; the entry is lost.
    if (start == std::string::npos || end == std::string::npos || end < start + kStartMarker.size()) return;
    const size_t bodyStart = start + kStartMarker.size();
    // body holds everything between the markers: the earlier entries with their line breaks.
    const std::string body = page.substr(bodyStart, end - bodyStart);

    // The page is rebuilt from a fresh head, so anything outside the markers in the old file, such
    // as a changed title or added markup, is dropped.
    std::string rebuilt = PageHead(file);
    rebuilt += std::string("  <div>") + kCrLf;
    // The entry goes after the old body on its own line; e.g. an empty body and message "A" give "
    // <!--START-->\r\nA<br>\r\n".
    rebuilt += "  " + std::string(kStartMarker) + body + kCrLf + message + "<br>" + kCrLf;
    rebuilt += "  " + std::string(kEndMarker) + kCrLf;
    rebuilt += std::string("  </div>") + kCrLf;
    rebuilt += std::string(" </body>") + kCrLf;
    rebuilt += std::string("</html>") + kCrLf;
    WriteFileBytes(path, rebuilt);
}

void clsLogWrite::WriteNetLog(const std::string& text) const {
    std::error_code ec;
    const std::filesystem::path path = PagePath("net.htm");
    std::filesystem::create_directories(path.parent_path(), ec);
    // Append mode and no head or markers: net.htm grows by one line per call, and a failed open
    // writes nothing without any report.
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << text << kCrLf;
}
