// The HTML log pages.
#include <gtest/gtest.h>

#include "startup/clsLogWrite.h"
#include "TestFolder.h"

namespace {

// This is the head of every page, titled with the file name. The tests compare whole files, so it
// must match the writer byte for byte.
const std::string kHead =
    "<html>\r\n <head>\r\n  <meta charset=\"utf-8\">\r\n  <title>x.htm</title>\r\n"
    "  <style>body { font-family:'Trebuchet MS';font-size:70% } \r\n  b { color:red }</style>\r\n"
    " </head>\r\n <body>\r\n";

std::string PageWithBody(const std::string& body) {
    return kHead + "  <div>\r\n  <!--START-->" + body + "  <!--END-->\r\n  </div>\r\n </body>\r\n</html>\r\n";
}

TEST(LogWrite, NewPageAndEmptyMessage) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    log.WriteLog("", "x.htm");
    // An empty message on a new page writes only the head and an empty marker pair, with no div. A
    // second empty message leaves the page unchanged.
    const std::string fresh = kHead + "  <!--START--><!--END--> </body>\r\n</html>\r\n";
    EXPECT_EQ(folder.Read("log/x.htm"), fresh) << "the missing log folder is created too";
    log.WriteLog("", "x.htm");
    EXPECT_EQ(folder.Read("log/x.htm"), fresh);
}

TEST(LogWrite, EntriesBetweenTheMarkers) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    log.WriteLog("m1", "x.htm");
    // Each entry goes before the END marker, with CR LF before it and <br> CR LF after it. Markup
    // and non-ASCII text pass through unescaped.
    EXPECT_EQ(folder.Read("log/x.htm"), PageWithBody("\r\nm1<br>\r\n"));
    log.WriteLog("<b>m2</b>", "x.htm");
    log.WriteLog("Řádek:3", "x.htm");
    EXPECT_EQ(folder.Read("log/x.htm"),
              PageWithBody("\r\nm1<br>\r\n  \r\n<b>m2</b><br>\r\n  \r\nŘádek:3<br>\r\n"));
}

TEST(LogWrite, PageWithoutMarkersIsLeftAlone) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    // Without a START marker ahead of an END marker, the page is not touched and the message is
    // dropped. The cases are no markers, the markers reversed, and END alone.
    for (const std::string page : {"<html>edited by hand</html>\r\n", "<!--END--> then <!--START-->\r\n",
                                   "only <!--END--> here\r\n"}) {
        folder.Write("log/x.htm", page);
        log.WriteLog("lost", "x.htm");
        EXPECT_EQ(folder.Read("log/x.htm"), page);
    }
}

TEST(LogWrite, NetLogIsPlainLines) {
    TestFolder folder;
    clsLogWrite log(folder.Path());
    log.WriteNetLog("one");
    log.WriteNetLog("two");
    // The net log gets bare lines ending in CR LF and no HTML page.
    EXPECT_EQ(folder.Read("log/net.htm"), "one\r\ntwo\r\n");
}

}  // namespace
