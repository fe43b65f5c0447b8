#include "editor/picture_insertion.h"

#include "editor/picture_local_name.h"
#include "editor/richtext/edit_step.h"
#include "editor/richtext/item_tags.h"
#include "editor/web_address.h"
#include "net/http_download.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace editor {

namespace {

site::Result cannotLoad(const QString& why) {
    return PictureNotLoaded(why);
}

// Only what the dialog offers is fetched: no local files or other protocols by address.
bool isWebAddress(const QString& address) {
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

site::Result notAPicture() {
    return cannotLoad(QStringLiteral("it is not a picture the editor can read"));
}

bool isPicture(const QString& path) {
    QImageReader reader(path);
    return reader.canRead() && reader.size().isValid();
}

// A link planted under a name the editor writes would send the file outside the working
// folder: it goes first.
void removeLink(const QString& path) {
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
}

// Copies source to target through a temporary file, so a failed copy never leaves half a
// picture; a file copied onto itself stays as it is.
bool copyPictureFile(const QString& source, const QString& target) {
    const QFileInfo from(source);
    const QFileInfo to(target);
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath())
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool sameBytes(const QString& a, const QString& b) {
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd())
        if (first.read(1 << 20) != second.read(1 << 20))
            return false;
    return true;
}

// The name under which the picture at source goes into workDir: name itself while no other
// picture has it, else name with "-2", "-3", ... before its extension. A picture of that name
// is the design's or another region's, or one inserted a moment ago: replacing it would change
// every place that shows it. The same picture again keeps its name.
QString freeNameFor(const QString& workDir, const QString& name, const QString& source) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    QString candidate = name;
    for (int n = 2;; ++n) {
        const QString target = workDir + candidate;
        removeLink(target);
        const QFileInfo at(target);
        if (!at.exists() || at.canonicalFilePath() == QFileInfo(source).canonicalFilePath() ||
            sameBytes(target, source))
            return candidate;
        candidate = stem + QLatin1Char('-') + QString::number(n) + extension;
    }
}

// Brings the picture into the working folder; its local name, or the failure.
site::Result fetchPicture(const PictureChoice& choice, const site::Folders& folders,
                          QString* localName) {
    const QString workDir = folders.WorkDir();
    if (choice.source.trimmed().isEmpty())
        return cannotLoad(choice.fromWeb ? QStringLiteral("no address was given")
                                         : QStringLiteral("no file was chosen"));
    const QString safeName = SafePictureName(choice.source, choice.fromWeb);
    if (safeName.isEmpty())
        return cannotLoad(choice.fromWeb ? QStringLiteral("the address does not name a file")
                                         : QStringLiteral("the file name is empty"));
    if (choice.fromWeb) {
        const QString address = WithWebScheme(choice.source.trimmed());
        if (!isWebAddress(address))
            return cannotLoad(QStringLiteral("the address is not a web address"));
        // Fetched beside the target first, so a failed or wrong download never takes the
        // place of a picture of that name.
        const QString partial = workDir + safeName + QStringLiteral(".part");
        removeLink(partial);
        if (!net::DownloadUrlToFile(address, partial))
            return cannotLoad(QStringLiteral("it could not be downloaded"));
        if (!isPicture(partial)) {
            QFile::remove(partial);
            return notAPicture();
        }
        *localName = freeNameFor(workDir, safeName, partial);
        const QString target = workDir + *localName;
        QFile::remove(target);
        if (!QFile::rename(partial, target)) {
            QFile::remove(partial);
            return cannotLoad(QStringLiteral("it could not be saved in the working folder"));
        }
        return site::Result::success();
    }
    // A name that is no existing file is taken as one in the working folder.
    QString path = choice.source;
    if (!QFileInfo(path).isFile())
        path = workDir + path;
    if (!QFileInfo(path).isFile())
        return cannotLoad(QStringLiteral("the file does not exist"));
    // Checked before the copy, so a file that is no picture never replaces one of that name.
    if (!isPicture(path))
        return notAPicture();
    *localName = freeNameFor(workDir, safeName, path);
    if (!copyPictureFile(path, workDir + *localName))
        return cannotLoad(QStringLiteral("it could not be copied into the working folder"));
    return site::Result::success();
}

} // namespace

site::Result LoadPicture(const PictureChoice& choice, const site::Folders& folders,
                         LoadedPicture* loaded) {
    QString localName;
    if (const site::Result fetched = fetchPicture(choice, folders, &localName); !fetched)
        return fetched;
    QImageReader reader(folders.WorkDir() + localName);
    QImage picture;
    QSize full;
    if (const site::Result read = ReadPictureAtMostMaxSide(reader, &picture, &full); !read)
        return read;
    LoadedPicture result;
    result.fileName = localName;
    result.size = picture.size();
    // A picture shown at its own size is written from its file, byte for byte.
    if (full.width() > MaxPictureSide || full.height() > MaxPictureSide)
        result.scaled = picture;
    *loaded = result;
    return site::Result::success();
}

site::Result InsertPicture(QTextCursor cursor, const LoadedPicture& picture,
                           const PictureChoice& choice, EditorHyperLinks* links,
                           const TEditorHyperLink* link) {
    // The document holds a scaled picture; the export writes it rather than the file.
    QTextImageFormat format =
        picture.scaled.isNull() ? QTextImageFormat()
                                : HoldPicture(*cursor.document(), picture.scaled, picture.fileName);
    if (picture.scaled.isNull())
        format.setName(picture.fileName);
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    if (!choice.altText.isEmpty())
        format.setProperty(QTextFormat::ImageAltText, choice.altText);
    if (choice.alignment != PictureAlignment::None)
        format.setProperty(PictureAlignmentProperty, int(choice.alignment));
    if (links && link) {
        const int slot = links->Append(*link);
        if (slot < 0)
            return site::Result::failure(TooManyLinksMessage());
        format.setAnchor(true);
        format.setAnchorHref(link->Url);
        format.setProperty(ItemTagProperty, slot + 1);
    }
    const EditStep step(cursor);
    cursor.insertImage(format);
    return site::Result::success();
}

site::Result InsertPictureChoice(QTextCursor cursor, const PictureChoice& choice,
                                 const site::Folders& folders, EditorHyperLinks* links,
                                 const TEditorHyperLink* link) {
    LoadedPicture picture;
    if (const site::Result loaded = LoadPicture(choice, folders, &picture); !loaded)
        return loaded;
    return InsertPicture(cursor, picture, choice, links, link);
}

} // namespace editor
