#include "editor/richtext/html_import.h"

#include "editor/picture_alignment.h"
#include "editor/richtext/rich_text_style_sheet.h"

#include <QRegularExpression>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QUrl>
#include <functional>

namespace editor {

namespace {

// The engine keeps a link's href as it is written but drops its target; the import carries
// the target on in the href behind this mark.
const QString TargetMark = QStringLiteral("|tavo-target=");

// html with every match of pattern replaced by what rewrite makes of it.
QString rewriteMatches(const QString& html, const QRegularExpression& pattern,
                       const std::function<QString(const QRegularExpressionMatch&)>& rewrite) {
    QString out;
    qsizetype copied = 0;
    for (auto it = pattern.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out += html.mid(copied, m.capturedStart() - copied) + rewrite(m);
        copied = m.capturedEnd();
    }
    return copied == 0 ? html : out + html.mid(copied);
}

// <a ... target="_blank" ... href="x"> gets href="x|tavo-target=_blank", so a link opening in
// a new window keeps doing so after the region is opened and closed.
QString withLinkTargetsInHrefs(const QString& html) {
    static const QRegularExpression anchor(QStringLiteral("<a\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression target(
        QStringLiteral("\\starget\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression href(
        QStringLiteral("(\\shref\\s*=\\s*)(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    return rewriteMatches(html, anchor, [](const QRegularExpressionMatch& m) {
        QString tag = m.captured();
        const auto t = target.match(tag);
        const auto h = href.match(tag);
        if (!t.hasMatch() || !h.hasMatch())
            return tag;
        const QString value = t.captured(1) + t.captured(2) + t.captured(3);
        const QString link = h.captured(2) + h.captured(3) + h.captured(4);
        tag.replace(h.capturedStart(), h.capturedLength(),
                    h.captured(1) + QLatin1Char('"') + link + TargetMark + value.toHtmlEscaped() +
                        QLatin1Char('"'));
        return tag;
    });
}

// The engine gives a heading's text the weight of bold, so bold typed into a heading could not
// be told from the heading itself and was lost. A heading's own text is taken at normal weight
// (the design gives it its weight on the page); only bold set inside it shows and is written.
QString withHeadingsAtNormalWeight(const QString& html) {
    static const QRegularExpression heading(QStringLiteral("<h[1-6](\\s[^>]*)?>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression style(QStringLiteral("(\\sstyle\\s*=\\s*)([\"'])"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString normal = QStringLiteral("font-weight:normal;");
    return rewriteMatches(html, heading, [&](const QRegularExpressionMatch& m) {
        QString tag = m.captured();
        // First in the tag's own style, so a weight the HTML gives the heading still holds.
        if (const auto s = style.match(tag); s.hasMatch())
            return tag.insert(s.capturedEnd(), normal);
        return tag.insert(tag.size() - 1, QStringLiteral(" style=\"%1\"").arg(normal));
    });
}

} // namespace

QString LinkHref(const QTextCharFormat& format) {
    const QString href = format.anchorHref();
    const qsizetype mark = href.lastIndexOf(TargetMark);
    return mark < 0 ? href : href.left(mark);
}

QString LinkTarget(const QTextCharFormat& format) {
    const QString href = format.anchorHref();
    const qsizetype mark = href.lastIndexOf(TargetMark);
    return mark < 0 ? QString() : href.mid(mark + TargetMark.size());
}

void ImportHtmlFragment(QTextDocument& doc, const QString& html, const QString& baseFolder) {
    doc.setDefaultFont(DefaultEditorFont());
    // Pictures load when the document is laid out, so the base stays with the document.
    doc.setBaseUrl(QUrl::fromLocalFile(baseFolder));
    // The parser takes a carriage return for text, which would leave a blank at the end of
    // every paragraph of a file with CR LF line ends.
    // Blanks around the fragment are no content, but would end up in its first or last
    // paragraph.
    QString text = html.trimmed();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::vector<PictureAlignment> placements;
    doc.setHtml(withHeadingsAtNormalWeight(
        withLinkTargetsInHrefs(TakePictureAlignments(text, &placements))));
    ApplyPictureAlignments(doc, placements);
    doc.clearUndoRedoStacks();
}

QString PictureFilePath(const QTextDocument& doc, const QString& reference) {
    const QUrl url(reference);
    const QUrl resolved = url.isRelative() ? doc.baseUrl().resolved(url) : url;
    if (resolved.isLocalFile())
        return resolved.toLocalFile();
    // A bare absolute path ("/home/...") is a file too.
    if (resolved.scheme().isEmpty() && reference.startsWith(QLatin1Char('/')))
        return reference;
    return {};
}

} // namespace editor
