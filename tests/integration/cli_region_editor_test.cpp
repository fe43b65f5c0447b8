/*
 * Checks the region rewrite and paste commands, which clean region HTML, on a fresh default site.
 * EditedSite makes the site in its constructor. Its run() wants exit code 0 and also an empty
 * standard error. The tests read a region back from the page file with GetRegionHtml and compare
 * it to the exact cleaned text, including CRLF line breaks.
 */
#include "generator/edit_copies.h"
#include "generator/regions.h"
#include "site/text_file.h"
#include "support/temp_home.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct EditedSite {
    TempHome home;
    EditedSite() { run({"new-site", "My Shop"}); }
    ProcessResult tavo(const QStringList& args, const QByteArray& input = {}) const {
        return RunTavo(home, args, input);
    }
    void run(const QStringList& args, const QByteArray& input = {}) const {
        const ProcessResult r = tavo(args, input);
        ASSERT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        // A step that succeeds but writes warnings still fails here.
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
    QString region(const char* page, int n) const {
        return generator::GetRegionHtml(
            site::LoadTextFile(generator::PageFilePath(home.folders(), QString::fromUtf8(page))),
            n);
    }
};

TEST(CliRegionEditor, RewriteKeepsTheRegionAndWritesItsPictureOnce) {
    EditedSite site;
    site.run({"region", "set", "index", "2"},
             "<h1>Fresh <b>bread</b></h1>\r\n<p class=\"x\"><img src=\"img.jpg\" alt=\"Loaf\"> "
             "Caf\xc3\xa9 &amp; more</p>");
    site.run({"region", "rewrite", "index", "2"});
    const QString once = site.region("index", 2);
    EXPECT_EQ(once,
              QString::fromUtf8(
                  "\r\n<h1>Fresh <strong>bread</strong></h1>\r\n<p><img src=\"tavo_img1.jpg\" "
                  "alt=\"Loaf\"> Caf\u00e9 &amp; more</p>\r\n"));
    const QString workDir = site.home.folders().WorkDir();
    QFile original(workDir + QStringLiteral("img.jpg"));
    QFile written(workDir + QStringLiteral("tavo_img1.jpg"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), original.readAll());

    // A second rewrite must change nothing: same text, and no second picture file.
    site.run({"region", "rewrite", "index", "2"});
    EXPECT_EQ(site.region("index", 2), once);
    EXPECT_FALSE(QFileInfo::exists(workDir + QStringLiteral("tavo_img2.jpg")));
}

// Only the part between the fragment markers is kept. The class, the span styles and the o:p
// element are dropped. The pasted text is joined into the region's existing paragraph.
TEST(CliRegionEditor, PasteAddsTheCleanedClipboardAtTheEnd) {
    EditedSite site;
    site.run({"region", "set", "about-us", "3"}, "<p>Call us.</p>");
    site.run({"region", "paste", "about-us", "3"},
             "<html><body><!--StartFragment--><p class=MsoNormal><b><span "
             "style='color:red;font-family:Calibri'>Open</span></b> daily<o:p></o:p></p>"
             "<!--EndFragment--></body></html>");
    EXPECT_EQ(site.region("about-us", 3),
              QStringLiteral("\r\n<p>Call us.<strong>Open</strong> daily</p>\r\n"));
}

TEST(CliRegionEditor, RefusalsAreReported) {
    EditedSite site;
    const ProcessResult missing = site.tavo({"region", "rewrite", "index", "9"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "The page \"index\" has no editable region 9.\n");
    EXPECT_EQ(site.tavo({"region", "paste", "nope", "1"}).exitCode, 1);
    // A missing region number is a usage error, exit code 2. An unknown page is refused with exit
    // code 1.
    EXPECT_EQ(site.tavo({"region", "paste", "index"}).exitCode, 2);
}

} // namespace
