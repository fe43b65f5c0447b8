/*
 * Rewrites link attributes in page text by plain string replacement, applied in sequence and
 * without regard to case.
 */
#include "generator/link_rewriting.h"

#include <initializer_list>
#include <utility>

namespace generator {

namespace {

using Replacement = std::pair<const char*, const char*>;

// Each pair runs over the result of the one before, so a later pair can match text an earlier one
// produced.
QString applyAll(QString text, std::initializer_list<Replacement> replacements) {
    for (const auto& [from, to] : replacements)
        text.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
    return text;
}

} // namespace

QString MakeLinksInert(const QString& text) {
    // Example: href="page.html" becomes href="#page.html", which MakeLinksReal turns back.
    return applyAll(text, {{"href=\"", "href=\"#"}, {"href='", "href='#"}});
}

QString MakeLinksReal(const QString& text) {
    return applyAll(text, {{"href=\"#", "href=\""}, {"href='#", "href='"}});
}

QString MakePreviewLinks(const QString& text) {
    return applyAll(text, {{"href=\"\"", "href=\"index.html\""},
                           {"href=''", "href='index.html'"},
                           {"./\"", "index.html\""},
                           {"./'", "index.html'"},
                           {".php\"", ".html\""},
                           {".php'", ".html'"}});
}

} // namespace generator
