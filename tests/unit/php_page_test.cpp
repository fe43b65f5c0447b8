/*
 * Checks that PreparePhpPage wraps a page in a PHP script that assigns it to $html, rewriting
 * links and picture addresses on the way. Each case compares the text PHP would read back from
 * that string with the expected page. phpStringValue strips the fixed wrapper and undoes the
 * backslash escapes, so the cases compare decoded values rather than escaped bytes.
 */
#include "publish/php_page.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// The expected picture addresses for this target use zeb/templates/3 and tavosites/mysite under
// the site address.
const publish::PhpPageTarget Target{QStringLiteral("http://svc.test"), QStringLiteral("mysite"), 2};

// The text between the wrapper's quotes, as PHP would read the double-quoted string.
QString phpStringValue(const QString& php) {
    const QString head = QStringLiteral("<?php\r\n\r\n$html = \"");
    const QString tail = QStringLiteral("\";\r\n\r\n?>");
    if (!php.startsWith(head) || !php.endsWith(tail))
        return QStringLiteral("<not a wrapper>");
    const QString body = php.mid(head.size(), php.size() - head.size() - tail.size());
    QString value;
    // A backslash takes the next character as it is. A bare quote would end the PHP string and a
    // bare dollar would start interpolation, so either one is reported instead of being decoded.
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body[i] == QLatin1Char('\\') && i + 1 < body.size()) {
            value += body[++i];
            continue;
        }
        if (body[i] == QLatin1Char('"') || body[i] == QLatin1Char('$'))
            return QStringLiteral("<unescaped %1>").arg(body[i]);
        value += body[i];
    }
    return value;
}

struct PhpCase {
    const char* page;
    const char* html; // what the wrapper yields
};

// A relative link is rewritten to /?p= and a quoted HREF loses its capitals. Full addresses,
// mailto: and ftpsite.php stay as they are. The last case pins that dollars, braces, backslashes,
// quotes and a PHP tag all come back literally.
TEST(PreparePhpPage, RewritesAddressesAndYieldsThePageText) {
    const PhpCase cases[] = {
        {"<a href=\"about-us.php\">", "<a href=\"/?p=about-us.php\">"},
        {"<a HREF='about-us.php'>", "<a href='/?p=about-us.php'>"},
        {"<a href=\"https://x.org\">", "<a href=\"https://x.org\">"},
        {"<a href=\"#top\">", "<a href=\"/?p=#top\">"},
        {"<a href=\"mailto:a@b.c\">", "<a href=\"mailto:a@b.c\">"},
        {"<a href=\"ftpsite.php\">", "<a href=\"ftpsite.php\">"},
        {"<img src=\"bin/x.png\"> cgi-bin/ BIN/",
         "<img src=\"http://svc.test/zeb/templates/3/bin/x.png\"> "
         "cgi-http://svc.test/zeb/templates/3/bin/ BIN/"},
        {"<img src=\"TAVO_IMG1.jpg\">",
         "<img src=\"http://svc.test/tavosites/mysite/tavo_img1.jpg\">"},
        {"price: $5 {$x} ${y} \\n \\\\ \"q\" '<?php echo 1; ?>'",
         "price: $5 {$x} ${y} \\n \\\\ \"q\" '<?php echo 1; ?>'"},
    };
    for (const PhpCase& c : cases) {
        // Image rewriting is on, so bare bin/ text and tavo_img names are rewritten. The test pins
        // that a bin/ inside cgi-bin/ is rewritten too, while upper-case BIN/ is left alone.
        const QString php = publish::PreparePhpPage(QString::fromUtf8(c.page), true, Target);
        EXPECT_EQ(phpStringValue(php), QString::fromUtf8(c.html)) << c.page;
    }
}

TEST(PreparePhpPage, LeavesPicturesAloneWithoutImageRewriting) {
    // With image rewriting off, the picture name stays as written. The whole wrapper, CRLF line
    // breaks included, is compared byte for byte.
    const QString php = publish::PreparePhpPage(QStringLiteral("tavo_img1.jpg\r\n"), false, Target);
    EXPECT_EQ(php, QStringLiteral("<?php\r\n\r\n$html = \"tavo_img1.jpg\r\n\";\r\n\r\n?>"));
}

} // namespace
