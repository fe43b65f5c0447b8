#include "editor/region_editing.h"

#include "editor/picture_files.h"
#include "editor/richtext/html_import.h"
#include "generator/edit_copies.h"
#include "generator/kept_changes.h"
#include "generator/regions.h"
#include "site/page_table.h"
#include "site/text_file.h"

#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTextDocument>

namespace editor {

namespace {

// Finds the src to write for each picture of one export, or of every export of one editing
// session; a picture used twice is written once.
class PictureWriter {
public:
    PictureWriter(const QTextDocument& doc, const site::Folders& folders, WrittenPictures* session)
        : doc_(doc), workDir_(folders.WorkDir()), written_(session ? *session : own_) {}

    QString operator()(const QTextImageFormat& picture) {
        const QString name = picture.name();
        if (const auto known = written_.constFind(name);
            known != written_.constEnd() && QFileInfo(workDir_ + *known).isFile())
            return *known;
        const QString src = write(name);
        written_.insert(name, src);
        return src;
    }

private:
    QString write(const QString& name) const {
        // A picture that already is one of ours stays as it is: a region opened and closed
        // again refers to the same files.
        if (IsPictureFileName(name) && QFileInfo(workDir_ + name).isFile())
            return name;
        QString written;
        if (const QString path = PictureFilePath(doc_, name); QFileInfo(path).isFile())
            written = WritePictureFile(workDir_, path);
        else if (const QVariant held = doc_.resource(QTextDocument::ImageResource, QUrl(name));
                 held.canConvert<QImage>())
            written = WritePictureFile(workDir_, held.value<QImage>());
        // A picture that cannot be read keeps its reference rather than disappearing.
        return written.isEmpty() ? name : written;
    }

    const QTextDocument& doc_;
    const QString workDir_;
    WrittenPictures own_;
    WrittenPictures& written_;
};

} // namespace

QString ReadRegionHtml(const site::Folders& folders, int n) {
    return generator::GetRegionHtml(site::LoadTextFile(generator::EditingCopyPath(folders)), n);
}

void ImportRegionHtml(QTextDocument& doc, const QString& html, const site::Folders& folders) {
    // The text goes to the importer directly, not through a file in the page's code page, so
    // characters that code page lacks survive a switch from HTML mode.
    ImportHtmlFragment(doc, html, folders.WorkDir());
}

QString CutHtmlBody(const QString& document) {
    QString text = document;
    const int body = int(text.indexOf(QLatin1String("<body")));
    if (body >= 0) {
        const int close = int(text.indexOf(QLatin1Char('>'), body));
        text.remove(0, close >= 0 ? close + 1 : int(text.size()));
    }
    if (const int end = int(text.indexOf(QLatin1String("</body>"))); end >= 0)
        text.truncate(end);
    return text;
}

QString ExportEditorHtml(const QTextDocument& doc, const site::Folders& folders,
                         const CleanHtmlOptions& links, WrittenPictures* session) {
    PictureWriter pictures(doc, folders, session);
    CleanHtmlOptions options = links;
    options.pictureSource = [&pictures](const QTextImageFormat& f) { return pictures(f); };
    const QString body = CleanHtml(doc, options);
    // Lines end in CR LF, as every page file's lines do.
    QString document =
        QStringLiteral("<html><head><title></title></head><body>") +
        (body.isEmpty() ? QString() : QStringLiteral("\n") + body + QStringLiteral("\n")) +
        QStringLiteral("</body></html>");
    document.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    // Cut in memory rather than through a scratch file, so a folder that cannot be written
    // never turns the region into an old or empty one.
    return CutHtmlBody(document);
}

QString HtmlModeText(const QTextDocument& doc, const site::Folders& folders,
                     const CleanHtmlOptions& links, WrittenPictures* session) {
    const QString html = ExportEditorHtml(doc, folders, links, session);
    qsizetype first = 0;
    qsizetype end = html.size();
    while (first < end && html[first] <= QLatin1Char(' '))
        ++first;
    while (end > first && html[end - 1] <= QLatin1Char(' '))
        --end;
    return html.mid(first, end - first);
}

void OpenRegion(site::SiteState& state, const site::Folders& folders, int n, QTextDocument& doc) {
    generator::MarkPageModified(state, folders);
    if (const int index = site::FindPage(state, state.CurrentPageFileName); index >= 0)
        state.Pages[index].Changed = true;
    ImportRegionHtml(doc, ReadRegionHtml(folders, n), folders);
}

site::Result SaveRegionDocument(site::SiteState& state, const site::Folders& folders, int n,
                                const QTextDocument& doc, const CleanHtmlOptions& links,
                                WrittenPictures* session) {
    return generator::WriteRegionToEditingCopy(state, folders, n,
                                               ExportEditorHtml(doc, folders, links, session));
}

} // namespace editor
